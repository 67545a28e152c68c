/*
 * Runs RunSolveCommand inside the test process on string streams and compares its exit status,
 * results and messages with expected texts. Files builds the options, RunCommand feeds the
 * standard input and returns what came out as a TRun; tests that need a failing stream or a hint
 * for typed input build their TConsole themselves. An empty file list or the name "-" stands for
 * standard input, so many cases need no file. Results go to the output stream in input order,
 * while messages about faulty input, notes and the closing summary go to the error stream.
 * GridFile and RowsOf lay an 81-character puzzle out in other shapes.
 */
#include "cli/solve_command.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

// Stands before the strings made from it, such as kLetter: variables at namespace scope are
// initialized in the order of their definitions within a file.
const std::string kEasy(kEasyPuzzle);
// A result line is the board, a space and the outcome, ended by LF on every platform and whatever
// line ends the input had.
const std::string kEasySolved = std::string(kSolvedGrid) + " solved\n";
// Two 3s in the first row: contradictory from the start, shown once after reduction.
const std::string kBroken = "33" + std::string(79, '.');
// A line that is no puzzle: a letter among the 81 characters.
const std::string kLetter = "x" + kEasy.substr(1);

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Without standardInput the command meets the end of its input at once. The two texts are copied
// out after the command has returned, so they hold the summary too.
TRun RunCommand(TSolveOptions options, const std::string& standardInput = "") {
  std::istringstream in(standardInput);
  std::ostringstream out;
  std::ostringstream err;
  TConsole console{in, out, err, false, false};
  TRun run;
  run.status = RunSolveCommand(options, console);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The default of two jobs makes the ordinary tests run with more than one worker as well; tests
// that compare runs set the number themselves.
TSolveOptions Files(std::vector<std::string> files, int jobs = 2) {
  TSolveOptions options;
  options.jobs = jobs;
  options.files = std::move(files);
  return options;
}

// resultLines counts the lines of standard output. A solved or unsolved puzzle gives one and a
// faulty line gives none, so kEasy followed by kLetter gives 1.
struct TStatusCase {
  const char* name;
  std::string input;
  int status;
  int resultLines;
};

class SolveCommandStatus : public ::testing::TestWithParam<TStatusCase> {};

TEST_P(SolveCommandStatus, TellsTheWorstOutcome) {
  const TStatusCase& test = GetParam();
  const TRun run = RunCommand(Files({}), test.input);
  EXPECT_EQ(run.status, test.status) << run.err;
  EXPECT_EQ(Lines(run.out).size(), static_cast<std::size_t>(test.resultLines));
}

// Bad input ranks above an unsolved puzzle, and an unsolved puzzle above solved ones. Input
// without a puzzle is bad input too, so an empty or wrongly chosen file does not pass for success.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SolveCommandStatus,
    ::testing::Values(
        TStatusCase{"NoPuzzles", "", kExitBadInput, 0},
        TStatusCase{"OnlyComments", "# nothing here\n\n", kExitBadInput, 0},
        TStatusCase{"AllSolved", kEasy + "\n" + kEasy + "\n", kExitAllSolved, 2},
        TStatusCase{"SomeUnsolved", kEasy + "\n" + kBroken + "\n", kExitSomeUnsolved, 2},
        TStatusCase{"BadLine", kEasy + "\n" + kLetter + "\n", kExitBadInput, 1},
        TStatusCase{"BadLineOutranksUnsolved", kBroken + "\n" + kLetter + "\n", kExitBadInput, 1}),
    TCaseName());

struct TLineEndCase {
  const char* name;
  std::string input;
};

class SolveCommandLineEnds : public ::testing::TestWithParam<TLineEndCase> {};

// Every puzzle is solved, whatever ends its line; none is lost into the line before it.
TEST_P(SolveCommandLineEnds, EndCollectionLines) {
  const TRun run = RunCommand(Files({}), GetParam().input);
  EXPECT_EQ(run.out, kEasySolved + kEasySolved + kEasySolved);
  EXPECT_EQ(run.status, kExitAllSolved) << run.err;
  // rfind with position 0 tries the very start alone, so this asks whether the text begins with
  // the given words. What follows the last comma of the summary is left open. Since the summary
  // must come first, the check also shows that no message was written before it.
  EXPECT_EQ(run.err.rfind("3 puzzles, 3 solved, 0 unsolved, 0 lines skipped, ", 0), 0u) << run.err;
}

std::string ThreeEasy(const std::string& lineEnd) {
  return kEasy + lineEnd + kEasy + lineEnd + kEasy + lineEnd;
}

// In "Mixed" the CR, the CR LF and the LF each end one line. In "EmptyLinesBetween" the pair
// "\n\r" is an LF and then a lone CR, which gives an empty line and no error. A rating after a
// space does not belong to the 81 cells and is passed over.
INSTANTIATE_TEST_SUITE_P(
    Collections, SolveCommandLineEnds,
    ::testing::Values(TLineEndCase{"Lf", ThreeEasy("\n")}, TLineEndCase{"CrLf", ThreeEasy("\r\n")},
                      TLineEndCase{"LoneCr", ThreeEasy("\r")},
                      TLineEndCase{"Mixed", kEasy + "\r" + kEasy + "\r\n" + kEasy + "\n"},
                      TLineEndCase{"NoLastLineEnd", kEasy + "\r" + kEasy + "\r" + kEasy},
                      TLineEndCase{"RatingsAfterThePuzzles", ThreeEasy(" 1.5\r")},
                      TLineEndCase{"CommentFirst", "# three easy ones\r" + ThreeEasy("\r")},
                      TLineEndCase{"EmptyLinesBetween",
                                   "\r\r\n\n" + kEasy + "\r\r" + kEasy + "\n\r" + kEasy},
                      // Nine characters, as a grid file's first row has, but not spaces or digits.
                      TLineEndCase{"NineCharacterCommentFirst", "# 9 chars\r" + ThreeEasy("\r")},
                      TLineEndCase{"NineCharacterCommentFirstLf", "#23456789\n" + ThreeEasy("\n")}),
    TCaseName());

// A lone CR ends a line for the line numbers of the messages too.
TEST(SolveCommand, CountsLinesEndedByALoneCr) {
  const TRun run = RunCommand(Files({}), kEasy + "\r" + kLetter + "\r\n" + kLetter + "\r" + kEasy);
  EXPECT_EQ(run.out, kEasySolved + kEasySolved);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(run.err.rfind("-:2: not a puzzle (a puzzle is 81 cells on one line)\n-:3: not a puzzle "
                          "(a puzzle is 81 cells on one line)\n2 puzzles, 2 solved",
                          0),
            0u)
      << run.err;
}

TEST(SolveCommand, ReportsBadLinesAndGoesOn) {
  // The lines are 1 a comment, 2 kEasy, 3 empty, 4 kLetter, 5 a puzzle one cell short and 6
  // kBroken. Comments and empty lines count for the numbering but not as skipped, so the summary
  // speaks of 2 skipped lines, 4 and 5.
  const std::string input = "# easy ones\r\n" + kEasy + "\r\n\r\n" + kLetter + "\r\n" +
                            kEasy.substr(0, 80) + "\r\n" + kBroken + "\r\n";
  const TRun run = RunCommand(Files({"-"}), input);
  EXPECT_EQ(run.out, kEasySolved + kBroken + " unsolved\n");
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_NE(run.err.find("-:4: not a puzzle (a puzzle is 81 cells on one line)\n"),
            std::string::npos)
      << run.err;
  // A line that is merely too short gets its length told, here 80, unlike the line with a letter
  // in it.
  EXPECT_NE(run.err.find("-:5: not a puzzle (a puzzle has 81 cells, this 80)\n"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("2 puzzles, 1 solved, 1 unsolved, 2 lines skipped, "), std::string::npos)
      << run.err;
}

TEST(SolveCommand, ReadsFilesInTurnAndNamesThemInMessages) {
  const TScratchFolder dir;
  const std::string first = dir.Write("first.txt", kEasy + "\n" + kLetter + "\n");
  const std::string grid = dir.Write("grid.txt", "000000000\r\n");  // a grid file cut short
  const std::string missing = dir.Path("missing.txt");
  const std::string last = dir.Write("last.txt", kBroken);
  // Six sources, of which three give a result: first, standard input and last. A source that fails
  // in between, be it cut short, missing or a folder, does not keep the later ones from being
  // read.
  const TRun run = RunCommand(Files({first, grid, missing, dir.path(), "-", last}), kEasy);

  EXPECT_EQ(run.out, kEasySolved + kEasySolved + kBroken + " unsolved\n");
  EXPECT_EQ(run.status, kExitBadInput);
  const std::vector<std::string> messages = Lines(run.err);
  // An ASSERT, since the lines below index up to messages[4] and must not run on a shorter list.
  // Four faults and the summary make 5.
  ASSERT_EQ(messages.size(), 5u) << run.err;
  EXPECT_EQ(messages[0], first + ":2: not a puzzle (a puzzle is 81 cells on one line)");
  EXPECT_EQ(messages[1], grid + ":2: File format error (row 2 has 0 characters, a row has 9)");
  EXPECT_EQ(messages[2], missing + ": cannot open: No such file or directory");
  // The words after "cannot read" are left open here, while the missing file above is compared
  // with its full text.
  EXPECT_EQ(messages[3].rfind(dir.path() + ": cannot read", 0), 0u) << messages[3];
  // One line skipped, not two: the letter line counts, the grid file that breaks off is reported
  // without being counted as a skipped line.
  EXPECT_EQ(messages[4].rfind("3 puzzles, 2 solved, 1 unsolved, 1 line skipped, ", 0), 0u);
}

// result is the whole expected standard output, so it is empty for a file that is refused.
struct TGridCase {
  const char* name;
  std::string file;
  std::string result;
  int status;
};

class SolveCommandGridFile : public ::testing::TestWithParam<TGridCase> {};

// A grid file holds one puzzle; a 0 in it stands as a fixed cell that can never be right.
TEST_P(SolveCommandGridFile, IsOnePuzzle) {
  const TGridCase& test = GetParam();
  const TScratchFolder dir;
  const TRun run = RunCommand(Files({dir.Write("puzzle.txt", test.file)}));
  EXPECT_EQ(run.out, test.result);
  EXPECT_EQ(run.status, test.status) << run.err;
}

// Cuts the grid into nine rows, row r beginning at offset r * 9: row 2 takes characters 9 to 17.
// The last row gets its line end too. The grid needs its 81 characters, as substr throws once the
// offset lies beyond the end.
std::string GridFile(const std::string& grid, const std::string& lineEnd) {
  std::string file;
  for (int r = 0; r < 9; ++r) {
    file += grid.substr(r * 9, 9) + lineEnd;
  }
  return file;
}

// Has the same solution as kEasy, with spaces for the empty cells. Its first nine characters are
// row 1, holding 3, 2 and 6 in columns 3, 5 and 7.
const std::string kEasySpaces =
    "  3 2 6  9  3 5  1  18 64    81 29  7       8  67 82    26 95  8  2 3  9  5 1 3  ";

INSTANTIATE_TEST_SUITE_P(
    Files, SolveCommandGridFile,
    ::testing::Values(
        TGridCase{"CrLf", GridFile(kEasySpaces, "\r\n"), kEasySolved, kExitAllSolved},
        TGridCase{"Lf", GridFile(kEasySpaces, "\n"), kEasySolved, kExitAllSolved},
        TGridCase{"LoneCr", GridFile(kEasySpaces, "\r"), kEasySolved, kExitAllSolved},
        // The window cannot type a 0: beside spaces too it is an empty cell.
        TGridCase{"ZeroBesideSpaces",
                  GridFile(WithCell(WithCell(kSolvedGrid, 5, 5, '0'), 9, 9, ' '), "\r\n"),
                  std::string(kSolvedGrid) + " solved\n", kExitAllSolved},
        TGridCase{"ZeroWithoutSpaces", GridFile(WithCell(kSolvedGrid, 5, 5, '0'), "\r\n"),
                  std::string(kSolvedGrid) + " solved\n", kExitAllSolved},
        TGridCase{"BadCharacter", GridFile(WithCell(kSolvedGrid, 5, 5, 'x'), "\r\n"), "",
                  kExitBadInput}),
    TCaseName());

// "--count 5 FILE" leaves 5 for a file name.
TEST(SolveCommand, AsksWhetherAMissingNumberWasMeantForCount) {
  const TScratchFolder dir;
  const std::string number = dir.Path("5");
  // "5" is looked up in the working directory, not in the scratch folder, so the test relies on no
  // file of that name being there. The second file is still solved, but the missing one decides
  // the status.
  const TRun run = RunCommand(Files({"5", dir.Write("one", kEasy)}));
  EXPECT_EQ(run.out, kEasySolved);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(
      run.err.rfind("5: cannot open: No such file or directory; did you mean --count=5?\n", 0), 0u)
      << run.err;
}

TEST(SolveCommand, ReadsAGridFileFromStandardInput) {
  // Reading stops after the ninth row of this grid: the trailing text gives neither a second
  // result nor a message that would change the status.
  const std::string input = GridFile(kEasySpaces, "\r\n") + "anything after the grid\n";
  const TRun run = RunCommand(Files({}), input);
  EXPECT_EQ(run.out, kEasySolved);
  EXPECT_EQ(run.status, kExitAllSolved) << run.err;
}

TEST(SolveCommand, FailsWhenTheResultsCannotBeWritten) {
  std::istringstream in(kEasy);
  std::ostringstream out;
  // With badbit set beforehand every write to the stream fails, as on a full disk. The puzzle
  // itself is solvable, so the status can come from the failed output alone.
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  TConsole console{in, out, err, false, false};
  EXPECT_EQ(RunSolveCommand(Files({}), console), kExitBadInput);
  EXPECT_EQ(err.str().rfind("nonagrid-solve: cannot write the results\n", 0), 0u) << err.str();
}

struct TOrderCase {
  const char* name;
  bool trace;
  bool explain;
};

class SolveCommandOrder : public ::testing::TestWithParam<TOrderCase> {};

// The output with one job is the reference, and the output with four must equal it byte for byte,
// though quick puzzles may be finished before slow ones that precede them.
TEST_P(SolveCommandOrder, IsKeptWithManyJobs) {
  // Puzzles of very different effort: the easy one, a hard one, unsolvable and filled ones.
  const std::string hard =
      "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
  const std::vector<std::string> puzzles = {kEasy, hard, kBroken, std::string(kSolvedGrid)};
  std::string input;
  for (int i = 0; i < 40; ++i) {
    // 7 and 4 have no common factor, so the index runs 0, 3, 2, 1 and starts again: easy, filled,
    // broken, hard. The 40 lines hold ten of each, with cheap puzzles next to the hard one.
    input += puzzles[(i * 7) % puzzles.size()] + "\n";
  }
  TSolveOptions options = Files({}, 1);
  options.output.trace = GetParam().trace;
  options.output.explain = GetParam().explain;
  options.output.stats = true;
  // The puzzles repeat, so two equal results could change places unseen. The line number in front
  // makes such a swap show.
  options.number = true;
  const TRun one = RunCommand(options, input);
  options.jobs = 4;
  const TRun four = RunCommand(options, input);
  EXPECT_EQ(four.out, one.out);
  // The 40 result lines alone would not pass: there must be trace or explanation lines too, or the
  // comparison above would prove little.
  EXPECT_GT(Lines(one.out).size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Text, SolveCommandOrder,
                         ::testing::Values(TOrderCase{"Trace", true, false},
                                           TOrderCase{"Explain", false, true},
                                           TOrderCase{"Both", true, true}),
                         TCaseName());

// The rows of a puzzle, '.' an empty cell, in the shape each format gives them.
std::string RowsOf(const std::string& puzzle, const std::string& before, char empty,
                   const std::string& lineEnd) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    std::string row;
    for (int c = 0; c < 9; ++c) {
      const char ch = puzzle[r * 9 + c] == '0' ? empty : puzzle[r * 9 + c];
      // The last character of before is the wall between boxes, and what precedes it is the
      // padding of a cell. For the row 003020600 with '.' as empty, "|" gives "|..3|.2.|6..|" and
      // " |" gives "| . . 3 | . 2 . | 6 . . |". An empty before gives the bare nine characters.
      row += before.empty() ? std::string(1, ch) : before.substr(0, before.size() - 1) + ch;
      if (!before.empty() && c % 3 == 2) row += before;
    }
    text += (before.empty() ? "" : "|") + row + lineEnd;
  }
  return text;
}

// format stays kAuto unless a case names one, so those cases also test that the shape is
// recognized from the content.
struct TFormatCase {
  const char* name;
  std::string file;
  TTextFormat format = TTextFormat::kAuto;
};

class SolveCommandFormats : public ::testing::TestWithParam<TFormatCase> {};

// Every format gives the result line of the same puzzle written on one line.
TEST_P(SolveCommandFormats, GiveTheOneLineResult) {
  const TScratchFolder dir;
  TSolveOptions options = Files({dir.Write("puzzles", GetParam().file)});
  options.format = GetParam().format;
  const TRun run = RunCommand(options);
  EXPECT_EQ(run.out, kEasySolved);
  EXPECT_EQ(run.status, kExitAllSolved) << run.err;
  // Titles, header lines and borders are not counted as skipped lines. For "RowsNamed" this also
  // shows that no note about zeros is written when the format is named.
  EXPECT_EQ(run.err.rfind("1 puzzle, 1 solved, 0 unsolved, 0 lines skipped, ", 0), 0u) << run.err;
}

// "LineStars" replaces the first cells of rows 1 and 2's places by column: WithCell takes the
// column, then the row, so '*' and '_' land in columns 1 and 2 of row 1, both empty in kEasy. "Ss"
// ends without a line end after its border.
INSTANTIATE_TEST_SUITE_P(
    Files, SolveCommandFormats,
    ::testing::Values(
        TFormatCase{"LineStars", WithCell(WithCell(kEasy, 1, 1, '*'), 2, 1, '_') + "\r\n"},
        TFormatCase{"RowsDots", RowsOf(kEasy, "", '.', "\n")},
        TFormatCase{"RowsTitledZeros", "Grid 01\r\n" + RowsOf(kEasy, "", '0', "\r\n")},
        TFormatCase{"Sdk", "#A someone\n#D easy\n[Puzzle]\n" + RowsOf(kEasy, "", '.', "\n")},
        TFormatCase{"Ss", "*-----------*\n" + RowsOf(kEasy, "|", '.', "\n") + "*-----------*"},
        TFormatCase{"Boxed", RowsOf(kEasy, " |", '.', "\r\n")},
        // Read as a grid file, the 0s would stand as givens.
        TFormatCase{"RowsNamed", RowsOf(kEasy, "", '0', "\n"), TTextFormat::kRows}),
    TCaseName());

// The window never writes a 0: in a grid file of digits alone, 0 is an empty cell, and
// a note says so.
TEST(SolveCommand, ReadsTheZerosOfAGridOfDigitsAsEmptyCells) {
  const TScratchFolder dir;
  // The empty lines after the ninth row do not turn the single grid into a collection.
  const std::string grid = dir.Write("grid", RowsOf(kEasy, "", '0', "\r\n") + "\r\n\r\n");
  const TRun run = RunCommand(Files({grid}));
  EXPECT_EQ(run.out, kEasySolved);
  EXPECT_EQ(run.status, kExitAllSolved) << run.err;
  // The note goes to the error stream ahead of the summary and leaves the status at
  // kExitAllSolved.
  EXPECT_EQ(run.err.rfind(grid + ": 0 read as an empty cell\n1 puzzle, 1 solved", 0), 0u)
      << run.err;
}

// Grids of digits without titles one after another are a collection, none dropped.
TEST(SolveCommand, ReadsGridsOfDigitsOneAfterAnotherAsACollection) {
  const TScratchFolder dir;
  // The 27 rows follow each other without a gap, so the reader has to split them by count, nine to
  // a puzzle.
  const std::string grids = RowsOf(kEasy, "", '0', "\n");
  const TRun run = RunCommand(Files({dir.Write("grids", grids + grids + grids)}));
  EXPECT_EQ(run.out, kEasySolved + kEasySolved + kEasySolved);
  EXPECT_EQ(run.status, kExitAllSolved) << run.err;
  EXPECT_EQ(run.err.rfind("3 puzzles, 3 solved, 0 unsolved, 0 lines skipped", 0), 0u) << run.err;
}

// A .sdk file is told by its content, even when its first row is complete.
TEST(SolveCommand, ReadsASdkFileWhoseFirstRowIsComplete) {
  const TScratchFolder dir;
  // Row 1 is taken from the solution and holds nine digits, as the first row of a grid file can.
  // The later rows hold dots, and the file must come out as one puzzle.
  std::string grid = RowsOf(std::string(kSolvedGrid).substr(0, 9) + kEasy.substr(9), "", '.', "\n");
  const TRun run = RunCommand(Files({dir.Write("first_row.sdk", grid)}));
  EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
  EXPECT_EQ(run.err.rfind("1 puzzle, ", 0), 0u) << run.err;
}

TEST(SolveCommand, ReportsAFileHoldingANulByteOnce) {
  const TScratchFolder dir;
  // The literal is split after \x7f because E is a hexadecimal digit and would be drawn into the
  // escape. The NUL is added as a string of length 1, since a string made from a plain literal
  // would end there.
  std::string binary =
      "\x7f"
      "ELF" +
      std::string(1, '\0') + "\n" + kEasy + "\n";
  for (int i = 0; i < 100; ++i) binary += "junk line\n";
  const std::string path = dir.Write("program", binary);
  const TRun run = RunCommand(Files({path}));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, kExitBadInput);
  const std::vector<std::string> messages = Lines(run.err);
  // The 100 junk lines would each bring a message if the file were read as a collection. It is
  // refused as a whole instead, and the valid puzzle in it gives no result.
  ASSERT_EQ(messages.size(), 2u) << run.err;
  EXPECT_EQ(messages[0], path + ": not a text file");
}

// count is the text after "solutions=". A "+" tells that counting stopped at limit, so there may
// be more solutions.
struct TCountCase {
  const char* name;
  std::string puzzle;
  std::int64_t limit;
  const char* count;
};

class SolveCommandCount : public ::testing::TestWithParam<TCountCase> {};

// The count comes after everything else on the line, which stays as it is without it.
TEST_P(SolveCommandCount, AppendsTheCountToTheSameLine) {
  const TCountCase& test = GetParam();
  for (const bool stats : {false, true}) {
    TSolveOptions options = Files({}, 1);
    options.output.stats = stats;
    const TRun plain = RunCommand(options, test.puzzle + "\n");
    options.output.countLimit = test.limit;
    const TRun counted = RunCommand(options, test.puzzle + "\n");
    // The comparison below cuts the closing LF off the plain output, which needs at least one
    // character.
    ASSERT_FALSE(plain.out.empty());
    EXPECT_EQ(counted.out,
              plain.out.substr(0, plain.out.size() - 1) + " solutions=" + test.count + "\n");
    EXPECT_EQ(counted.status, plain.status);
  }
}

// Rows 1 and 2 of kSolvedGrid hold 8 and 6 in columns 2 and 7 in crossed order: emptied,
// they can be filled in two ways.
const std::string kTwoWays = WithCell(
    WithCell(WithCell(WithCell(std::string(kSolvedGrid), 2, 1, '.'), 7, 1, '.'), 2, 2, '.'), 7, 2,
    '.');

// kEasy with limit 1 gives "1+", as counting ends at the first solution; with limit 2 it gives
// "1", since no second one turned up. kTwoWays likewise gives "2+" at 2 and a plain "2" at 3.
INSTANTIATE_TEST_SUITE_P(Puzzles, SolveCommandCount,
                         ::testing::Values(TCountCase{"Unique", kEasy, 2, "1"},
                                           TCountCase{"UniqueLimitOne", kEasy, 1, "1+"},
                                           TCountCase{"TwoAtTheLimit", kTwoWays, 2, "2+"},
                                           TCountCase{"TwoBelowTheLimit", kTwoWays, 3, "2"},
                                           TCountCase{"None", kBroken, 2, "0"},
                                           TCountCase{"Complete", std::string(kSolvedGrid), 2,
                                                      "1"}),
                         TCaseName());

TEST(SolveCommand, SaysHowToEndTypedInputOnce) {
  std::istringstream in(kEasy);
  std::ostringstream out;
  std::ostringstream err;
  // The last value is the key that ends typed input. RunCommand leaves it out, and its runs show
  // no such hint.
  TConsole console{in, out, err, false, false, "Ctrl-D"};
  EXPECT_EQ(RunSolveCommand(Files({}), console), kExitAllSolved);
  EXPECT_EQ(err.str().rfind("nonagrid-solve: reading puzzles from standard input; end it with "
                            "Ctrl-D\n1 puzzle, ",
                            0),
            0u)
      << err.str();

  const TScratchFolder dir;
  std::ostringstream fileErr;
  // The first run has already used up in. That does not matter here: with a file named, standard
  // input is not read, and so the hint must stay away although the key is given.
  TConsole fileConsole{in, out, fileErr, false, false, "Ctrl-D"};
  RunSolveCommand(Files({dir.Write("one", kEasy)}), fileConsole);
  EXPECT_EQ(fileErr.str().rfind("1 puzzle, ", 0), 0u) << fileErr.str();
}

// Comments, blank lines, a faulty line and a titled grid in a CR LF collection, a grid file,
// and standard input: each result names the file and the line its puzzle begins on, the
// first row of a grid.
TEST(SolveCommand, NumbersEachResultWithWhereItsPuzzleBegins) {
  const TScratchFolder dir;
  // The lines are 1 the comment, 2 empty, 3 kEasy, 4 kLetter, 5 the title, 6 empty, 7 kEasy, 8 to
  // 15 empty from the eight LFs, and 16 kBroken. The number is that of the puzzle, not of its
  // title.
  const std::string collection = dir.Write(
      "collection.txt", "# comment\r\n\r\n" + kEasy + "\r\n" + kLetter + "\r\nGrid 01\r\n\r\n" +
                            kEasy + "\r\n" + std::string(8, '\n') + kBroken + "\r\n");
  const std::string grid = dir.Write("grid.txt", RowsOf(kEasy, "", ' ', "\n"));
  TSolveOptions options = Files({collection, grid, "-"});
  options.number = true;
  const TRun run = RunCommand(options, "\n\n" + kEasy + "\n");
  EXPECT_EQ(run.out, collection + ":3: " + kEasySolved + collection + ":7: " + kEasySolved +
                         collection + ":16: " + kBroken + " unsolved\n" + grid +
                         ":1: " + kEasySolved + "-:3: " + kEasySolved);
  EXPECT_EQ(Lines(run.err)[0], collection + ":4: not a puzzle (a puzzle is 81 cells on one line)");
}

// Only the result line is numbered, not the words or steps before it.
TEST(SolveCommand, NumbersTheResultLineOnly) {
  TSolveOptions options = Files({});
  options.number = true;
  options.output.explain = true;
  const TRun run = RunCommand(options, "\n" + kBroken + "\n");
  EXPECT_EQ(run.out, "dead end: r1c1 and r1c2 both hold 3\nno solution: " + kBroken +
                         "\n-:2: " + kBroken + " unsolved\n");
}

}  // namespace
}  // namespace nonagrid::test
