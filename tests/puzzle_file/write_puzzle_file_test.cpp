// Saving on any system: the bytes written, the grids refused, and the old file surviving
// failures.
#include "puzzle_file/write_puzzle_file.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

namespace fs = std::filesystem;

// Compares the raw bytes with a fixed text, so a wrong line end or a stray trailing byte fails
// here even where the reader would accept the file.
TEST(WritePuzzleFileTest, WritesEachRowWithCrLf) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kPuzzleRows));
  ASSERT_TRUE(result.ok()) << result.ErrorText();
  EXPECT_EQ(ReadBytes(path), kPuzzleFile);
  // 9 rows of 9 cells and 2 bytes of line end make 9 * 11 = 99, so the last row ends in CR LF too.
  EXPECT_EQ(kPuzzleFile.size(), 99u);
}

TEST(WritePuzzleFileTest, WrittenGridReadsBack) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  const TPuzzleReadResult read = ReadPuzzleFile(path);
  ASSERT_TRUE(read.ok()) << read.ErrorText();
  // Its 0, which the window never writes, reads as an empty cell.
  Rows expected = kOtherRows;
  // Index 8 is the ninth row, compared as nine blanks. The change is made to a copy, because other
  // tests share kOtherRows.
  expected[8] = "         ";
  EXPECT_EQ(read.texts, TextsFromRows(expected));
}

// The parameter is a fixture's file name, which Fixture turns into a path.
class RewriteFixtureTest : public ::testing::TestWithParam<std::string> {};

// Reading a file and saving the grid gives back its first 9 lines with CR LF line ends.
TEST_P(RewriteFixtureTest, GivesTheNineRowsWithCrLf) {
  const TPuzzleReadResult read = ReadPuzzleFile(Fixture(GetParam()));
  ASSERT_TRUE(read.ok()) << read.ErrorText();
  const TScratchFolder folder;
  const std::string path = folder.Path("copy.txt");
  ASSERT_TRUE(WritePuzzleFile(path, read.texts).ok());
  // All fixtures are compared with the one file grid_crlf.txt, so a fixture added to
  // kPuzzleFixtures must hold that same grid, whatever its line ends or extra lines.
  EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("grid_crlf.txt")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RewriteFixtureTest, ::testing::ValuesIn(kPuzzleFixtures),
                         FixtureName);

// The name becomes the last part of the test's name, and the text is put into one cell of a grid
// that is otherwise saveable.
struct BadCell {
  std::string name;
  std::string text;
};

std::string BadCellName(const ::testing::TestParamInfo<BadCell>& info) { return info.param.name; }
// GoogleTest finds this overload by the argument's type and uses it to show the parameter. Only
// the name is printed, since the text can hold control bytes.
void PrintTo(const BadCell& param, std::ostream* out) { *out << param.name; }

class RefuseCellTest : public ::testing::TestWithParam<BadCell> {};

// A cell the reader could not read back is refused before the disk is touched.
TEST_P(RefuseCellTest, NamesTheCellAndLeavesTheOldFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  // Taken after the old file is written and before the save, so the comparison at the end covers
  // both that file's survival and any file added beside it.
  const auto before = Snapshot(folder.path());
  TCellTexts texts = TextsFromRows(kOtherRows);
  // Texts are indexed by column first and from 0, while the result counts from 1: texts[6][3] is
  // column 7, row 4.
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
  // Column 1 of row 9 comes after eight good rows, so a writer that checked each row only as it
  // wrote it would already have made a file.
  texts[1 - 1][9 - 1] = GetParam().text;
  EXPECT_FALSE(WritePuzzleFile(folder.Path("new.txt"), texts).ok());
  EXPECT_TRUE(Snapshot(folder.path()).empty());
}

// Some texts break only the length rule: "12" and the hundred fives hold nothing but digits. The
// NUL case needs the count of 1, because a plain "\0" literal would become an empty string and
// repeat Emptied. The Arabic digit is two bytes in UTF-8.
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
  // The three bad cells are row 5 column 2, row 3 column 8 and row 9 column 1. Going row by row
  // meets row 3 first, while going column by column would meet column 1 first, so the message
  // shows which order was used.
  texts[2 - 1][5 - 1] = "";
  texts[8 - 1][3 - 1] = "xy";
  texts[1 - 1][9 - 1] = "";
  const TPuzzleWriteResult result = WritePuzzleFile(folder.Path("new.txt"), texts);
  EXPECT_EQ(result.ErrorText(),
            "Cannot save: the cell in row 3, column 8 does not hold a single digit or space");
}

// The path comes from a function because the scratch folder exists only once the test body runs.
struct WriteFailureCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
};

std::string WriteFailureName(const ::testing::TestParamInfo<WriteFailureCase>& info) {
  return info.param.name;
}

void PrintTo(const WriteFailureCase& param, std::ostream* out) { *out << param.name; }

class WriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// The failure is reported, and nothing in the folder has changed: the old file is intact and
// no temporary file is left.
TEST_P(WriteFailureTest, LeavesEverythingAsItWas) {
  const TScratchFolder folder;
  const std::string path = GetParam().prepare(folder);
  // Must follow prepare, so that the files and folders it makes count as the state to be kept.
  const auto before = Snapshot(folder.path());
  const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  // WrittenGridReadsBack saves this same grid successfully, so the error can come only from the
  // path.
  EXPECT_EQ(result.error, TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteFailureTest,
    ::testing::Values(WriteFailureCase{"MissingFolder",
                                       [](const TScratchFolder& f) {
                                         // The subfolder is never made, and the save has to fail
                                         // rather than create it.
                                         return f.Path("missing/puzzle.txt");
                                       }},
                      WriteFailureCase{"PathBelowAFile",
                                       [](const TScratchFolder& f) {
                                         // A plain file stands where the path needs a folder, and
                                         // its contents must survive as well.
                                         WriteBytes(f.Path("plain.txt"), kPuzzleFile);
                                         return f.Path("plain.txt") + "/puzzle.txt";
                                       }},
                      WriteFailureCase{"TargetIsAFolder",
                                       [](const TScratchFolder& f) {
                                         // The parent folder exists here and only the target's own
                                         // name is taken, so a temporary file beside it could be
                                         // made before the failure. The snapshot would show one
                                         // left behind.
                                         fs::create_directory(f.Path("puzzle.txt"));
                                         return f.Path("puzzle.txt");
                                       }}),
    WriteFailureName);

}  // namespace
}  // namespace nonagrid::test
