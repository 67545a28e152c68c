// Saving: the bytes written, the grids refused, and the old file surviving every failure.
#include "puzzle_file/write_puzzle_file.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_system_conditions.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

namespace fs = std::filesystem;

const std::string kPuzzleFile = Join(kPuzzleRows, "\r\n");
// Another grid, to tell a replaced file from the one that was there.
const Rows kOtherRows = {"1        ", " 2       ", "  3      ", "   4     ", "    5    ",
                         "     6   ", "      7  ", "       8 ", "        0"};
const std::string kOtherFile = Join(kOtherRows, "\r\n");

TEST(WritePuzzleFileTest, WritesEachRowWithCrLf) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kPuzzleRows));
  ASSERT_TRUE(result.ok()) << result.ErrorText();
  EXPECT_EQ(ReadBytes(path), kPuzzleFile);
  EXPECT_EQ(kPuzzleFile.size(), 99u);
}

TEST(WritePuzzleFileTest, WrittenGridReadsBack) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  const TPuzzleReadResult read = ReadPuzzleFile(path);
  ASSERT_TRUE(read.ok()) << read.ErrorText();
  EXPECT_EQ(read.texts, TextsFromRows(kOtherRows));
}

class RewriteFixtureTest : public ::testing::TestWithParam<std::string> {};

// Reading a file and saving the grid gives back its first 9 lines with CR LF line ends.
TEST_P(RewriteFixtureTest, GivesTheNineRowsWithCrLf) {
  const TPuzzleReadResult read = ReadPuzzleFile(Fixture(GetParam()));
  ASSERT_TRUE(read.ok()) << read.ErrorText();
  const TScratchFolder folder;
  const std::string path = folder.Path("copy.txt");
  ASSERT_TRUE(WritePuzzleFile(path, read.texts).ok());
  EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("grid_crlf.txt")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RewriteFixtureTest, ::testing::ValuesIn(kPuzzleFixtures),
                         FixtureName);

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

struct BadCell {
  std::string name;
  std::string text;
};

std::string BadCellName(const ::testing::TestParamInfo<BadCell>& info) { return info.param.name; }
void PrintTo(const BadCell& param, std::ostream* out) { *out << param.name; }

class RefuseCellTest : public ::testing::TestWithParam<BadCell> {};

// A cell the reader could not read back is refused before the disk is touched.
TEST_P(RefuseCellTest, NamesTheCellAndLeavesTheOldFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  const auto before = Snapshot(folder.path());
  TCellTexts texts = TextsFromRows(kOtherRows);
  texts[7 - 1][4 - 1] = GetParam().text;
  const TPuzzleWriteResult result = WritePuzzleFile(path, texts);
  EXPECT_EQ(result.error, TFileError::kUnsaveableCell);
  EXPECT_EQ(result.row, 4);
  EXPECT_EQ(result.column, 7);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_P(RefuseCellTest, CreatesNoFile) {
  const TScratchFolder folder;
  TCellTexts texts = TextsFromRows(kOtherRows);
  texts[1 - 1][9 - 1] = GetParam().text;
  EXPECT_FALSE(WritePuzzleFile(folder.Path("new.txt"), texts).ok());
  EXPECT_TRUE(Snapshot(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, RefuseCellTest,
                         ::testing::Values(BadCell{"Emptied", ""}, BadCell{"TwoDigits", "12"},
                                           BadCell{"DigitAndSpace", "1 "}, BadCell{"Letter", "a"},
                                           BadCell{"Tab", "\t"}, BadCell{"CtrlZ", "\x1a"},
                                           BadCell{"Cr", "\r"},
                                           BadCell{"Nul", std::string(1, '\0')},
                                           BadCell{"ArabicDigitOne", "\xd9\xa1"},
                                           BadCell{"HundredDigits", std::string(100, '5')}),
                         BadCellName);

TEST(WritePuzzleFileTest, NamesTheFirstBadCellInWritingOrder) {
  const TScratchFolder folder;
  TCellTexts texts = TextsFromRows(kOtherRows);
  texts[2 - 1][5 - 1] = "";
  texts[8 - 1][3 - 1] = "xy";
  texts[1 - 1][9 - 1] = "";
  const TPuzzleWriteResult result = WritePuzzleFile(folder.Path("new.txt"), texts);
  EXPECT_EQ(result.ErrorText(),
            "Cannot save: the cell in row 3, column 8 does not hold a single digit or space");
}

enum class TCondition { kNone, kOrdinaryUser, kFileSizeLimit };

struct WriteFailureCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
  TCondition condition = TCondition::kNone;
};

std::string WriteFailureName(const ::testing::TestParamInfo<WriteFailureCase>& info) {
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

void PrintTo(const WriteFailureCase& param, std::ostream* out) { *out << param.name; }

class WriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// The failure is reported, and nothing in the folder has changed: the old file is intact and
// no temporary file is left.
TEST_P(WriteFailureTest, LeavesEverythingAsItWas) {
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
    Paths, WriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"MissingFolder",
                         [](const TScratchFolder& f) { return f.Path("missing/puzzle.txt"); }},
        WriteFailureCase{
            "PathBelowAFile",
            [](const TScratchFolder& f) { return OldPuzzleIn(f, "plain.txt") + "/puzzle.txt"; }},
        WriteFailureCase{"TargetIsAFolder",
                         [](const TScratchFolder& f) {
                           fs::create_directory(f.Path("puzzle.txt"));
                           return f.Path("puzzle.txt");
                         }},
        // Renaming over a FIFO (or a device) would replace it; writing into it could block.
        WriteFailureCase{"TargetIsAFifo",
                         [](const TScratchFolder& f) {
                           const std::string path = f.Path("fifo");
                           if (::mkfifo(path.c_str(), 0666) != 0)
                             throw std::runtime_error("mkfifo");
                           return path;
                         }},
        // The old file itself is writable; only the folder is not.
        WriteFailureCase{"ReadOnlyFolder",
                         [](const TScratchFolder& f) {
                           fs::create_directory(f.Path("read-only"));
                           const std::string path = OldPuzzleIn(f, "read-only/puzzle.txt");
                           ::chmod(path.c_str(), 0666);
                           ::chmod(f.Path("read-only").c_str(), 0555);
                           return path;
                         },
                         TCondition::kOrdinaryUser},
        WriteFailureCase{"NewFileInReadOnlyFolder",
                         [](const TScratchFolder& f) {
                           fs::create_directory(f.Path("read-only"));
                           ::chmod(f.Path("read-only").c_str(), 0555);
                           return f.Path("read-only/puzzle.txt");
                         },
                         TCondition::kOrdinaryUser},
        // Writing stops part-way, as on a full disk or a medium pulled out.
        WriteFailureCase{"WriteCutShort",
                         [](const TScratchFolder& f) { return OldPuzzleIn(f, "puzzle.txt"); },
                         TCondition::kFileSizeLimit}),
    WriteFailureName);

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
