// Saving on POSIX systems: permissions and links kept, FIFOs, read-only folders, and the old
// file surviving a write cut short or a full disk.
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_system_conditions.h"
#include "puzzle_file/write_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

namespace fs = std::filesystem;

TEST(WritePuzzleFileTest, ReplacesAnOldFileKeepingItsPermissions) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile + "a longer old file\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  EXPECT_EQ(ReadBytes(path), kOtherFile);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(Snapshot(folder.path()).size(), 1u) << "a temporary file was left behind";
}

TEST(WritePuzzleFileTest, WritesThroughASymbolicLink) {
  const TScratchFolder folder;
  WriteBytes(folder.Path("puzzle.txt"), kPuzzleFile);
  fs::create_symlink("puzzle.txt", folder.Path("link.txt"));
  ASSERT_TRUE(WritePuzzleFile(folder.Path("link.txt"), TextsFromRows(kOtherRows)).ok());
  EXPECT_TRUE(fs::is_symlink(folder.Path("link.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("puzzle.txt")), kOtherFile);
}

enum class TCondition { kNone, kOrdinaryUser, kFileSizeLimit };

struct ConditionFailureCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
  TCondition condition = TCondition::kNone;
};

std::string ConditionFailureName(const ::testing::TestParamInfo<ConditionFailureCase>& info) {
  return info.param.name;
}

TPuzzleWriteResult WriteUnder(TCondition condition, const std::string& path) {
  const TCellTexts texts = TextsFromRows(kOtherRows);
  switch (condition) {
    case TCondition::kOrdinaryUser: {
      const ScopedOrdinaryUser user;
      if (!user.ok()) ADD_FAILURE() << "cannot take the rights of an ordinary user";
      return WritePuzzleFile(path, texts);
    }
    case TCondition::kFileSizeLimit: {
      const ScopedFileSizeLimit limit(50);
      return WritePuzzleFile(path, texts);
    }
    case TCondition::kNone:
      break;
  }
  return WritePuzzleFile(path, texts);
}

void PrintTo(const ConditionFailureCase& param, std::ostream* out) { *out << param.name; }

class WriteConditionFailureTest : public ::testing::TestWithParam<ConditionFailureCase> {};

// The failure is reported, and nothing in the folder has changed: the old file is intact and
// no temporary file is left.
TEST_P(WriteConditionFailureTest, LeavesEverythingAsItWas) {
  const TScratchFolder folder;
  const std::string path = GetParam().prepare(folder);
  const auto before = Snapshot(folder.path());
  const TPuzzleWriteResult result = WriteUnder(GetParam().condition, path);
  EXPECT_EQ(result.error, TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

std::string OldPuzzleIn(const TScratchFolder& folder, const std::string& name) {
  WriteBytes(folder.Path(name), kPuzzleFile);
  return folder.Path(name);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteConditionFailureTest,
    ::testing::Values(
        // Renaming over a FIFO (or a device) would replace it; writing into it could block.
        ConditionFailureCase{"TargetIsAFifo",
                             [](const TScratchFolder& f) {
                               const std::string path = f.Path("fifo");
                               if (::mkfifo(path.c_str(), 0666) != 0)
                                 throw std::runtime_error("mkfifo");
                               return path;
                             }},
        // The old file itself is writable; only the folder is not.
        ConditionFailureCase{"ReadOnlyFolder",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("read-only"));
                               const std::string path = OldPuzzleIn(f, "read-only/puzzle.txt");
                               ::chmod(path.c_str(), 0666);
                               ::chmod(f.Path("read-only").c_str(), 0555);
                               return path;
                             },
                             TCondition::kOrdinaryUser},
        ConditionFailureCase{"NewFileInReadOnlyFolder",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("read-only"));
                               ::chmod(f.Path("read-only").c_str(), 0555);
                               return f.Path("read-only/puzzle.txt");
                             },
                             TCondition::kOrdinaryUser},
        // Writing stops part-way, as on a full disk or a medium pulled out.
        ConditionFailureCase{"WriteCutShort",
                             [](const TScratchFolder& f) { return OldPuzzleIn(f, "puzzle.txt"); },
                             TCondition::kFileSizeLimit}),
    ConditionFailureName);

// Writes into a new file at path until the disk is full; false if it never is.
bool FillUp(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string chunk(1024, 'x');
  bool full = false;
  for (int i = 0; i < 1024 && !full; ++i) {
    full = ::write(fd, chunk.data(), chunk.size()) < static_cast<ssize_t>(chunk.size());
  }
  ::close(fd);
  return full;
}

// A real full file system: a tiny tmpfs filled up, in a child process with its own mount
// namespace so that nothing outside the test sees it.
TEST(WritePuzzleFileTest, FullDiskLeavesTheOldFile) {
  const TScratchFolder folder;
  const std::string mount_point = folder.Path("disk");
  fs::create_directory(mount_point);
  const PrivateTmpfsOutcome outcome = RunOnPrivateTmpfs(mount_point, 16 * 1024, [&] {
    const std::string path = mount_point + "/puzzle.txt";
    WriteBytes(path, kPuzzleFile);
    if (!FillUp(mount_point + "/filler")) return std::string("the tmpfs did not fill up");
    const auto before = Snapshot(mount_point);
    const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
    if (result.ok()) return std::string("saving onto a full disk succeeded");
    if (result.error != TFileError::kFileAccess) return "wrong message: " + result.ErrorText();
    if (Snapshot(mount_point) != before) return std::string("the folder changed");
    return std::string();
  });
  if (!outcome.mounted) GTEST_SKIP() << "cannot mount a private tmpfs: " << outcome.setup_problem;
  EXPECT_EQ(outcome.failure, "");
}

}  // namespace
}  // namespace nonagrid::test
