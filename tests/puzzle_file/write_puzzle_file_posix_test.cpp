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

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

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

// A link another user may have planted in a shared folder such as /tmp, leading to a file of
// the user's (or to where one would be created), and who follows it.
struct LinkCase {
  std::string name;
  bool sticky;        // the shared folder: sticky (as /tmp is) or merely world-writable
  uid_t folderOwner;  // of the shared folder
  uid_t linkOwner;
  uid_t follower;  // root, or nobody (through ScopedOrdinaryUser)
  bool dangling;   // the link leads to a file that does not exist yet
  bool followed;   // saving writes the link's target; otherwise it is refused
};

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr uid_t kAnotherUser = 12345;

void PrintTo(const LinkCase& param, std::ostream* out) { *out << param.name; }

class WriteThroughLinkTest : public ::testing::TestWithParam<LinkCase> {};

// The rule of the kernel's protected_symlinks, whatever the kernel's own setting: in a sticky
// world-writable folder a link is followed only when the follower or the folder's owner owns
// it.
TEST_P(WriteThroughLinkTest, FollowsOnlyTheLinksTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const LinkCase& link = GetParam();
  const TScratchFolder folder;
  fs::create_directory(folder.Path("home"));
  ::chmod(folder.Path("home").c_str(), 0777);
  const std::string target = folder.Path(link.dangling ? "home/planted.txt" : "home/notes.txt");
  if (!link.dangling) {
    WriteBytes(target, "the user's notes\n");
    ::chmod(target.c_str(), 0666);
  }
  const std::string shared = folder.Path("shared");
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), link.folderOwner, link.folderOwner), 0);
  ASSERT_EQ(::chmod(shared.c_str(), link.sticky ? 01777 : 0777), 0);
  const std::string path = shared + "/mine.txt";
  fs::create_symlink(target, path);
  ASSERT_EQ(::lchown(path.c_str(), link.linkOwner, link.linkOwner), 0);
  const auto before = Snapshot(folder.path());

  TPuzzleWriteResult result;
  if (link.follower == kNobody) {
    const ScopedOrdinaryUser user;
    ASSERT_TRUE(user.ok());
    result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  } else {
    result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  }

  if (link.followed) {
    EXPECT_TRUE(result.ok()) << result.ErrorText();
    EXPECT_EQ(ReadBytes(target), kOtherFile);
    EXPECT_TRUE(fs::is_symlink(path));
  } else {
    EXPECT_EQ(result.error, TFileError::kFileAccess);
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, WriteThroughLinkTest,
    ::testing::Values(
        LinkCase{"OthersLinkInStickyFolder", true, kRoot, kAnotherUser, kRoot, false, false},
        LinkCase{"OthersDanglingLinkInStickyFolder", true, kRoot, kAnotherUser, kRoot, true, false},
        LinkCase{"OthersLinkFollowedByOrdinaryUser", true, kRoot, kAnotherUser, kNobody, false,
                 false},
        LinkCase{"OwnLinkInStickyFolder", true, kRoot, kNobody, kNobody, false, true},
        LinkCase{"OwnDanglingLinkInStickyFolder", true, kRoot, kRoot, kRoot, true, true},
        LinkCase{"FolderOwnersLinkInStickyFolder", true, kAnotherUser, kAnotherUser, kRoot, false,
                 true},
        LinkCase{"OthersLinkInFolderThatIsNotSticky", false, kRoot, kAnotherUser, kRoot, false,
                 true}),
    CaseName<LinkCase>);

// Every link of a chain is checked, not only the name chosen.
TEST(WritePuzzleFileTest, RefusesAPlantedLinkBehindAnOwnLink) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const TScratchFolder folder;
  const std::string target = folder.Write("notes.txt", "the user's notes\n");
  fs::create_directory(folder.Path("shared"));
  ASSERT_EQ(::chmod(folder.Path("shared").c_str(), 01777), 0);
  fs::create_symlink(target, folder.Path("shared/planted.txt"));
  ASSERT_EQ(::lchown(folder.Path("shared/planted.txt").c_str(), kAnotherUser, kAnotherUser), 0);
  fs::create_symlink("shared/planted.txt", folder.Path("mine.txt"));
  const auto before = Snapshot(folder.path());

  EXPECT_EQ(WritePuzzleFile(folder.Path("mine.txt"), TextsFromRows(kOtherRows)).error,
            TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

enum class TCondition { kNone, kOrdinaryUser, kFileSizeLimit };

struct ConditionFailureCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
  TCondition condition = TCondition::kNone;
};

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
    CaseName<ConditionFailureCase>);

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
