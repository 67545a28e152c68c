// Every format and every threshold of the reader at its edge, in one table: the opening that
// tells each format, and the lengths and counts on either side of each limit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle_file/line_puzzle.h"
#include "puzzle_file/text_line_reader.h"
#include "tests/puzzle_file/read_events.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

const std::string kSolved =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// Row r counts from 0 to 8; row 4, for instance, is characters 36 to 44 of the 81.
std::string DotsRow(int r) { return kEasyDots.substr(r * 9, 9); }

// The nine rows of kEasyDots, each written by row, then end.
template <class TRowWriter>
std::string Grid(TRowWriter row, const std::string& between = "", const std::string& end = "\n") {
  // With Plain and the defaults each row takes 10 characters, 90 in all, so row r starts at r *
  // 10. The cases below cut and patch by that sum. A between of one line end makes it 92
  // characters, the first two bands with their blank lines taking 62.
  std::string text;
  for (int r = 0; r < 9; ++r) {
    text += row(DotsRow(r)) + end;
    // After the third and sixth rows only: a border above the first row or below the last is added
    // by the case itself.
    if (r == 2 || r == 5) text += between;
  }
  return text;
}

std::string Plain(const std::string& row) { return row; }
std::string Groups(const std::string& row) {
  return "|" + row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6, 3) + "|";
}
std::string Boxed(const std::string& row) {
  std::string line = "|";
  // The std::string around the space matters: adding a char to a plain literal would move a
  // pointer instead of joining text.
  for (int c = 0; c < 9; ++c) line += std::string(" ") + row[c] + (c % 3 == 2 ? " |" : "");
  return line;
}
std::string Spaced(const std::string& row) {
  std::string line;
  for (int c = 0; c < 9; ++c)
    line += std::string(c == 0 ? "" : " ") + (row[c] == '.' ? '0' : row[c]);
  return line;
}
std::string Commas(const std::string& row) {
  std::string line;
  for (int c = 0; c < 9; ++c)
    line += (c == 0 ? "" : ",") + std::string(row[c] == '.' ? "" : std::string(1, row[c]));
  return line;
}
// Empty cells become spaces, also at the end of a row, so each line keeps its nine characters. The
// window's format counts them, and a row of 8 or 10 is a fault.
std::string Window(const std::string& row) {
  std::string line = row;
  for (char& ch : line) ch = ch == '.' ? ' ' : ch;
  return line;
}

// Candidates of kEasyDots: a given's digit alone, every digit for an empty cell.
std::string CandidateLine() {
  std::string line;
  for (const char given : kEasyDots) {
    // Digit d stands at place d of its cell's nine characters: a given 5 is "....5....", an empty
    // cell "123456789". The 81 cells make 729 characters, and the case with 728 drops the first of
    // them.
    for (char d = '1'; d <= '9'; ++d) line += given == '.' || given == d ? d : '.';
  }
  return line;
}
// The cells as the expected event spells them: several candidates stand in brackets, while a cell
// left with one candidate is that digit, just like a given.
std::string CandidateCells() {
  std::string cells;
  for (const char given : kEasyDots) cells += given == '.' ? "[123456789]" : std::string(1, given);
  return cells;
}

// In the expected events the number is the line where the puzzle or the fault starts, and 0 stands
// for the file as a whole. After it, a colon brings the cells, an exclamation mark a fault and a
// tilde a remark.
const std::string kPuzzleAt1 = "1:" + kEasyDots;
// Left open at the end: the case puts the line number in front and the count found with the
// closing bracket behind, such as "1" and "80)".
const std::string kWanted81 = "!not a puzzle (a puzzle has 81 cells, this ";

struct TTableCase {
  const char* name;
  std::string text;
  // The format the reader reports back. The JSON cases expect kAuto, as no format is told for
  // them.
  TTextFormat told;
  // In the order they come. An empty list means that the text gives neither a puzzle nor a fault,
  // as for a file of plain words.
  std::vector<std::string> events;
  // The format asked for. By default the reader has to tell it from the text; a case that names
  // one expects the same one back in told. It stands last so that the other cases can leave it
  // out.
  TTextFormat named = TTextFormat::kAuto;
};

class FormatTable : public ::testing::TestWithParam<TTableCase> {};

TEST_P(FormatTable, TellsTheFormatAndReadsByItsGrammar) {
  // Any case that expects a format fails if the reader leaves this untouched.
  TTextFormat told = TTextFormat::kAuto;
  EXPECT_EQ(ReadEvents(GetParam().text, GetParam().named, &told), GetParam().events);
  EXPECT_EQ(told, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, FormatTable,
    ::testing::Values(
        // Each format told from its opening.
        TTableCase{"Grid", Grid(Window), TTextFormat::kGrid, {kPuzzleAt1}},
        TTableCase{"Line", kEasyDots + " 1.2\n", TTextFormat::kLine, {kPuzzleAt1}},
        TTableCase{"Csv",
                   "puzzle,solution\n\"" + kEasyDots + "\"," + kSolved + "\n",
                   TTextFormat::kCsv,
                   {"2:" + kEasyDots}},
        TTableCase{"OpenSudoku",
                   "<game data=\"" + kEasyDots + "\"/>\n",
                   TTextFormat::kOpenSudoku,
                   {kPuzzleAt1}},
        TTableCase{"Hodoku", ":0000:x:" + kEasyDots + ":::\n", TTextFormat::kHodoku, {kPuzzleAt1}},
        TTableCase{"Rows", "Grid 01\n" + Grid(Plain), TTextFormat::kRows, {"2:" + kEasyDots}},
        TTableCase{
            "Sdk", "#A someone\n[Puzzle]\n" + Grid(Plain), TTextFormat::kSdk, {"3:" + kEasyDots}},
        TTableCase{"SdkByHeaderAlone",
                   "#A someone\n" + Grid(Plain),
                   TTextFormat::kSdk,
                   {"2:" + kEasyDots}},
        TTableCase{"Ss",
                   "*-----------*\n" + Grid(Groups, "|---+---+---|\n") + "*-----------*\n",
                   TTextFormat::kSs,
                   {"2:" + kEasyDots}},
        TTableCase{"Boxed",
                   "+-------+-------+-------+\n" + Grid(Boxed, "+-------+-------+-------+\n") +
                       "+-------+-------+-------+\n",
                   TTextFormat::kBoxed,
                   {"2:" + kEasyDots}},
        TTableCase{"Spaced", Grid(Spaced, "\n"), TTextFormat::kSpaced, {kPuzzleAt1}},
        TTableCase{"Commas", Grid(Commas), TTextFormat::kCommas, {kPuzzleAt1}},
        TTableCase{"Json",
                   "{\"puzzle\": \"" + kEasyDots + "\"}\n",
                   TTextFormat::kAuto,
                   {"0!JSON is not read (a puzzle is 81 cells on one line, or a grid)"}},
        TTableCase{"BracketedTitleIsNoJson",
                   "[Grid 01]\n" + kEasyDots + "\n",
                   TTextFormat::kLine,
                   {"2:" + kEasyDots}},
        TTableCase{"WindowRowTooLong",
                   Grid(Window).replace(50, 0, std::string(TTextLineReader::kLongestLine, ' ')),
                   TTextFormat::kGrid,
                   {"6!File format error (row 6 has more than 65536 characters, a row has 9)"}},
        TTableCase{"JsonList",
                   "[\n  {\"puzzle\": \"" + kEasyDots + "\"}\n]\n",
                   TTextFormat::kAuto,
                   {"0!JSON is not read (a puzzle is 81 cells on one line, or a grid)"}},
        TTableCase{"NothingTold", "just words\n", TTextFormat::kLine, {}},
        // The cells of a puzzle: 80, 81, 82; 729 candidates.
        TTableCase{"Line80Cells",
                   kEasyDots.substr(0, 80) + "\n",
                   TTextFormat::kLine,
                   {"1" + kWanted81 + "80)"},
                   TTextFormat::kLine},
        TTableCase{"Line82Cells",
                   kEasyDots + ".\n",
                   TTextFormat::kLine,
                   {"1" + kWanted81 + "82)"},
                   TTextFormat::kLine},
        TTableCase{
            "Candidates729", CandidateLine() + "\n", TTextFormat::kLine, {"1:" + CandidateCells()}},
        TTableCase{"Candidates728",
                   CandidateLine().substr(1) + "\n",
                   TTextFormat::kLine,
                   {"1" + kWanted81 + "728)"},
                   TTextFormat::kLine},
        // A field of 31 cells beside the puzzle is the puzzle gone wrong; of 30, an id.
        TTableCase{"CsvField31",
                   "id,puzzle\n" + std::string(31, '1') + "," + kEasyDots + "\n",
                   TTextFormat::kCsv,
                   {"2" + kWanted81 + "31)"},
                   TTextFormat::kCsv},
        TTableCase{"CsvField30",
                   "id,puzzle\n" + std::string(30, '1') + "," + kEasyDots + "\n",
                   TTextFormat::kCsv,
                   {"2:" + kEasyDots},
                   TTextFormat::kCsv},
        // The longest line held, and one character more.
        TTableCase{"LongestLine",
                   kEasyDots + std::string(TTextLineReader::kLongestLine - 82, ' ') + "x\n",
                   TTextFormat::kLine,
                   {kPuzzleAt1},
                   TTextFormat::kLine},
        TTableCase{
            "LineTooLong",
            kEasyDots + std::string(TTextLineReader::kLongestLine - 80, ' ') + "x\n" + kEasyDots,
            TTextFormat::kLine,
            {"1!not a puzzle (a line has at most 65536 characters)", "2:" + kEasyDots},
            TTextFormat::kLine},
        // A row gone wrong: 30 characters at most, 5 cells at least; a longer line of cells
        // is a fault of its own, one of fewer a line of another kind that ends the grid.
        TTableCase{"RowLike30",
                   Grid(Plain).replace(40, 9, "1234x" + std::string(25, '.')),
                   TTextFormat::kRows,
                   {"5!not a puzzle (a row has 9 cells)"}},
        TTableCase{"RowLike31",
                   Grid(Plain).replace(40, 9, "1234x" + std::string(26, '.')),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)",
                    "6!not a puzzle (a grid has 9 rows in 3 bands of 3)"}},
        TTableCase{"CellsOf31",
                   Grid(Plain).replace(40, 9, std::string(31, '1')),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)",
                    "5!not a puzzle (a row has 9 cells)",
                    "6!not a puzzle (a grid has 9 rows in 3 bands of 3)"}},
        TTableCase{"FourCellsAreNoRow",
                   Grid(Plain).replace(40, 9, "12 x4 5"),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)",
                    "6!not a puzzle (a grid has 9 rows in 3 bands of 3)"}},
        TTableCase{"FiveCellsAreARowGoneWrong",
                   Grid(Plain).replace(40, 9, "12 x4 55"),
                   TTextFormat::kRows,
                   {"5!not a puzzle (a row has 9 cells)"}},
        // In Simple Sudoku's file, digits between spaces are candidates only when some cell
        // has several; one a cell is a row gone wrong.
        TTableCase{"SsSingleDigitsBetweenSpaces",
                   Grid(Groups).replace(4 * 14, 13, "| 7 1 2 | 3 4 5 | 6 9 8 |"),
                   TTextFormat::kSs,
                   {"5!not a puzzle (a row has 9 cells)"}},
        // Nine rows of digits and a tenth line of any kind: the window's file.
        TTableCase{"DigitsAndATenthLine",
                   Grid([](const std::string& row) {
                     // Zeros for the empty cells leave nine rows of digits only. Such a file is
                     // told as the window's even though a line of words follows, and that tenth
                     // line adds no event of its own.
                     std::string line = row;
                     for (char& ch : line) ch = ch == '.' ? '0' : ch;
                     return line;
                   }) + "saved 2026\n",
                   TTextFormat::kGrid,
                   {"0~0 read as an empty cell", kPuzzleAt1}},
        // Eight, nine and ten rows; grids one after another told apart after eighteen rows.
        TTableCase{"EightRows",
                   Grid(Plain).substr(10) + "\nGrid 2\n" + Grid(Plain),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)", "11:" + kEasyDots}},
        TTableCase{"TenRows",
                   DotsRow(0) + "\n" + Grid(Plain) + "\n" + Grid(Plain),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)", "12:" + kEasyDots}},
        // A block of seven rows was a grid of one block: the banded grid after it is whole.
        TTableCase{"SevenRowsThenBands",
                   Grid(Plain).substr(20) + "\n" + Grid(Plain, "\n"),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)", "9:" + kEasyDots}},
        // A first band of four: the two bands the grid still owes are passed over with it.
        TTableCase{"FourRowsThenTwoBandsOwed",
                   Grid(Plain).substr(50) + "\n" + Grid(Plain, "\n").substr(0, 62) + "\n" +
                       Grid(Plain, "\n"),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)", "15:" + kEasyDots}},
        TTableCase{"EighteenRows",
                   Grid(Plain) + Grid(Plain),
                   TTextFormat::kRows,
                   {kPuzzleAt1, "10:" + kEasyDots}},
        TTableCase{"SeventeenRows",
                   Grid(Plain) + Grid(Plain).substr(10),
                   TTextFormat::kRows,
                   {"1!not a puzzle (a grid has 9 rows in 3 bands of 3)"}},
        // The window's file: nine characters a row, Load's messages with the row.
        TTableCase{"WindowRowOf8",
                   Grid(Window).replace(50, 1, ""),
                   TTextFormat::kGrid,
                   {"6!File format error (row 6 has 8 characters, a row has 9)"}},
        TTableCase{"WindowRowOf10",
                   Grid(Window).replace(50, 0, " "),
                   TTextFormat::kGrid,
                   {"6!File format error (row 6 has 10 characters, a row has 9)"}},
        TTableCase{"WindowLetter",
                   Grid(Window).replace(53, 1, "x"),
                   TTextFormat::kGrid,
                   {"6!Invalid character in format (row 6, column 4 holds 'x'; a cell is a space "
                    "or a digit)"}},
        TTableCase{"WindowEightLines",
                   Grid(Window).substr(0, 80),
                   TTextFormat::kGrid,
                   {"9!File format error (row 9 has 0 characters, a row has 9)"}},
        TTableCase{"WindowZeros",
                   Grid(
                       [](const std::string& row) {
                         std::string line = Window(row);
                         // Only the last column changes: a blank there becomes a zero and a given
                         // stays, so the file mixes both ways of writing an empty cell. The remark
                         // about zeros is expected once for the file, ahead of the puzzle, and the
                         // cells read the same as without zeros.
                         line[8] = line[8] == ' ' ? '0' : line[8];
                         return line;
                       }),
                   TTextFormat::kGrid,
                   {"0~0 read as an empty cell", kPuzzleAt1}}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
