// Each file of data/rules is read as its writer meant it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/puzzle_file/read_events.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// A second puzzle, 81 cells row by row with dots for empty ones, for files that hold more than
// one.
const std::string kOther =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// kEasyDots with its fifth row emptied.
const std::string kEmptyFifth =
    kEasyDots.substr(0, 36) + std::string(9, '.') + kEasyDots.substr(45);

// Reads in binary, so that line ends and a byte order mark reach the reader as they are in the
// file. A file that can't be opened gives an empty text, which fails the test under the file's
// name. The check is an EXPECT because ASSERT can't be used in a function that returns a value.
std::string RuleFile(const std::string& name) {
  std::ifstream in(std::string(NONAGRID_PUZZLE_FIXTURES) + "/rules/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// Writes each empty cell as all nine candidates in brackets and each given as its bare digit, so
// "5.3" would become "5[123456789]3".
std::string Candidates() {
  std::string cells;
  for (const char given : kEasyDots) cells += given == '.' ? "[123456789]" : std::string(1, given);
  return cells;
}

// Each event is a line number, a mark and a text. The mark is ":" before a puzzle, "!" before a
// refusal and "~" before a remark, and the number is 0 where no single line is named.
struct TRuleCase {
  const char* name;
  const char* file;
  std::vector<std::string> events;
};

class WritersRule : public ::testing::TestWithParam<TRuleCase> {};

// ReadEvents gets only the text and kAuto, so the layout has to be recognised from the contents,
// and the file's extension plays no part. The whole list is compared, so a missing, extra or
// reordered event fails.
TEST_P(WritersRule, IsReadAsTheWriterMeant) {
  EXPECT_EQ(ReadEvents(RuleFile(GetParam().file), TTextFormat::kAuto), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WritersRule,
    ::testing::Values(
        TRuleCase{"WindowFileFaultGivesLoadsMessageAndRow",
                  "window_short_row.txt",
                  {"6!File format error (row 6 has 8 characters, a row has 9)"}},
        TRuleCase{"WindowFileIgnoresItsTenthLine", "window_tenth_line.txt", {"1:" + kEasyDots}},
        TRuleCase{
            "WindowFileSkipsAByteOrderMark", "window_byte_order_mark.txt", {"1:" + kEasyDots}},
        TRuleCase{"ZeroIsAnEmptyCell",
                  "window_zeros.txt",
                  {"0~0 read as an empty cell", "1:" + kEasyDots}},
        TRuleCase{
            "GridsOfDigitsAreACollection", "digit_grids.txt", {"1:" + kEasyDots, "11:" + kOther}},
        TRuleCase{"TheEmptyPuzzleIsAPuzzle",
                  "empty_puzzle.txt",
                  {"1:" + std::string(81, '.'), "2:" + kEasyDots}},
        TRuleCase{
            "EmptyRowsArePlainRows", "empty_row.rows", {"2:" + kEmptyFifth, "12:" + kEmptyFifth}},
        TRuleCase{
            "EmptyRowsAreBoxedRows", "empty_row.boxed", {"2:" + kEmptyFifth, "15:" + kEmptyFifth}},
        TRuleCase{"EmptyRowsAreSpacedRows",
                  "empty_row.spaced",
                  {"1:" + kEmptyFifth, "13:" + kEmptyFifth}},
        TRuleCase{
            "EmptyRowsAreCommaRows", "empty_row.commas", {"1:" + kEmptyFifth, "11:" + kEmptyFifth}},
        TRuleCase{"EmptyRowsAreSimpleSudokuRows",
                  "empty_row.ss",
                  {"2:" + kEmptyFifth, "15:" + kEmptyFifth}},
        TRuleCase{"AGridFillingInAnotherIsAPuzzleOutsideSimpleSudoku",
                  "progress_is_a_puzzle.rows",
                  {"2:" + kEasyDots, "12:4" + kEasyDots.substr(1)}},
        TRuleCase{"ASolutionUnderItsPuzzleIsSkipped",
                  "solution_under_puzzle.rows",
                  {"2:" + kEasyDots, "22:" + kOther}},
        TRuleCase{"ALongCsvLineIsJudgedWhole",
                  "long_line.csv",
                  {"2!not a puzzle (a puzzle has 81 cells, this 80)", "3:" + kEasyDots}},
        TRuleCase{"AnXmlGamePastItsLinesStartIsRead", "long_line.opensudoku", {"2:" + kEasyDots}},
        TRuleCase{"CandidatesAreReadAsCandidates", "candidates.txt", {"1:" + Candidates()}},
        TRuleCase{"JsonIsRefusedAsAWhole",
                  "puzzles.json",
                  {"0!JSON is not read (a puzzle is 81 cells on one line, or a grid)"}},
        TRuleCase{"EmptyCommaFieldsAreEmptyCells", "empty_fields.commas", {"1:" + kEasyDots}},
        TRuleCase{"AByteOrderMarkIsSkippedBeforeALine", "byte_order_mark.txt", {"1:" + kEasyDots}},
        TRuleCase{
            "SpacesForEmptyCellsThenTheSolution", "spaces_for_empty_cells.txt", {"1:" + kEasyDots}},
        TRuleCase{"SpacesForEmptyCellsThenTheSolutionAtOnce",
                  "spaces_then_solution_at_once.txt",
                  {"1:" + kEasyDots}}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
