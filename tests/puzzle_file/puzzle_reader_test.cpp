#include "puzzle_file/puzzle_reader.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// The first easy50 puzzle, row by row, '.' an empty cell, and its rows.
const std::string kDots =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Another puzzle, so that two grids in one file are told apart.
const std::string kOther =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

std::string Row(const std::string& puzzle, int r) { return puzzle.substr((r - 1) * 9, 9); }

std::string Rows(const std::string& puzzle, const std::string& lineEnd, char empty = '.') {
  std::string text;
  for (int r = 1; r <= 9; ++r) {
    std::string row = Row(puzzle, r);
    for (char& ch : row) ch = ch == '.' ? empty : ch;
    text += row + lineEnd;
  }
  return text;
}

// Simple Sudoku's frame; bars puts the digits between bars, spaced between spaces too.
std::string Framed(const std::string& puzzle, const std::string& lineEnd, bool spaced) {
  const std::string rule = spaced ? "+-------+-------+-------+" : "|---+---+---|";
  const std::string edge = spaced ? rule : "*-----------*";
  std::string text = edge + lineEnd;
  for (int r = 1; r <= 9; ++r) {
    const std::string row = Row(puzzle, r);
    std::string line = "|";
    for (int c = 0; c < 9; ++c) {
      if (spaced) line += ' ';
      line += row[c];
      if (c % 3 == 2) line += spaced ? " |" : "|";
    }
    text += line + lineEnd;
    if (r == 3 || r == 6) text += rule + lineEnd;
  }
  return text + edge + lineEnd;
}

// What the reader gives for text: "puzzle" and the puzzle row by row ('.' an empty cell),
// or "fault at LINE".
// withLines puts the puzzle's first line in place of "puzzle".
std::vector<std::string> Read(const std::string& text, TTextFormat format, bool withLines = false) {
  std::stringbuf source(text);
  TPuzzleReader reader(source, format);
  std::vector<std::string> got;
  TReadItem read;
  while (reader.Next(read)) {
    if (read.kind == TReadKind::kNote) continue;
    if (read.kind == TReadKind::kFault) {
      got.push_back("fault at " + std::to_string(read.line));
      continue;
    }
    std::string cells;
    const TCellTexts texts = read.Texts();
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const std::string& cell = texts[c - 1][r - 1];
        cells += cell == " " ? "." : cell;
      }
    }
    got.push_back((withLines ? std::to_string(read.line) : "puzzle") + " " + cells);
  }
  return got;
}

struct TFormatCase {
  const char* name;
  std::string text;
  std::vector<std::string> read;
  TTextFormat format = TTextFormat::kAuto;
};

class PuzzleReader : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(PuzzleReader, ReadsEachPuzzleOrReportsWhereItFails) {
  EXPECT_EQ(Read(GetParam().text, GetParam().format), GetParam().read);
}

const std::string kPuzzle = "puzzle " + kDots;
const std::string kOtherPuzzle = "puzzle " + kOther;

std::string WithoutLastLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string WithTrailingSpaces(const std::string& text) {
  std::string spaced;
  for (const char ch : text) {
    if (ch == '\r' || (ch == '\n' && (spaced.empty() || spaced.back() != '\r'))) {
      spaced += "  \t";
    }
    spaced += ch;
  }
  return spaced;
}

// A framed grid whose fourth line, the third row, lost a cell.
std::string WithShortRow(std::string text) {
  const std::size_t row3 = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
  const std::size_t bar = text.rfind('|', text.find('\n', row3) - 1);
  return text.erase(text.find_last_not_of(' ', bar - 1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PuzzleReader,
    ::testing::Values(
        // One puzzle a line.
        TFormatCase{"LineDots", kDots + "\n", {kPuzzle}},
        TFormatCase{"LineStarsUnderscoresDashes",
                    [] {
                      std::string stars = kDots, lows = kDots, dashes = kDots;
                      for (std::size_t i = 0; i < kDots.size(); ++i) {
                        if (kDots[i] == '.') stars[i] = '*', lows[i] = '_', dashes[i] = '-';
                      }
                      return stars + "\r\n" + lows + " 1.5 rated\r\n" + dashes;
                    }(),
                    {kPuzzle, kPuzzle, kPuzzle}},
        TFormatCase{
            "LineTooShort", kDots.substr(0, 80) + "\n" + kDots + "\n", {"fault at 1", kPuzzle}},
        TFormatCase{"LineTrailingSpaces", kDots + "   \n", {kPuzzle}},
        // Nine lines of nine.
        TFormatCase{"RowsLf", Rows(kDots, "\n"), {kPuzzle}},
        TFormatCase{"RowsCrLf", Rows(kDots, "\r\n"), {kPuzzle}},
        TFormatCase{"RowsNoLastLineEnd", WithoutLastLineEnd(Rows(kDots, "\n")), {kPuzzle}},
        TFormatCase{"RowsTrailingSpaces", WithTrailingSpaces(Rows(kDots, "\r\n")), {kPuzzle}},
        TFormatCase{"RowsBlankLineBetween",
                    Rows(kDots, "\n") + "\n" + Rows(kOther, "\n"),
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{
            "RowsTitled",
            "Grid 01\r\n" + Rows(kDots, "\r\n", '0') + "Grid 02\r\n" + Rows(kOther, "\r\n", '0'),
            {kPuzzle, kOtherPuzzle}},
        TFormatCase{"RowsEightThenTitle",
                    "Grid 01\n" + Rows(kDots, "\n").substr(10) + "Grid 02\n" + Rows(kOther, "\n"),
                    {"fault at 2", kOtherPuzzle}},
        // A title is no fault, whatever follows it.
        TFormatCase{"RowsTitleWithoutGrid", "Grid 01\n\n" + Rows(kDots, "\n"), {kPuzzle}},
        // .sdk files.
        TFormatCase{"SdkCrLf",
                    "#A Anonymous\r\n#D easy\r\n#C a comment\r\n#B 2005-05-04\r\n#S paper\r\n"
                    "#L easy\r\n#U https://example.org/\r\n[Puzzle]\r\n" +
                        Rows(kDots, "\r\n"),
                    {kPuzzle}},
        TFormatCase{"SdkNoLastLineEnd",
                    "#A Anonymous\n" + WithoutLastLineEnd(Rows(kDots, "\n")),
                    {kPuzzle}},
        TFormatCase{"SdkHeaderButNoGrid", "#A Anonymous\r\n#D easy\r\n[Puzzle]\r\n", {}},
        TFormatCase{"SdkFewRows", "[Puzzle]\n" + Rows(kDots, "\n").substr(0, 50), {"fault at 2"}},
        // Simple Sudoku's framed grids.
        TFormatCase{"SsLf", Framed(kDots, "\n", false), {kPuzzle}},
        TFormatCase{"SsCrLf", Framed(kDots, "\r\n", false), {kPuzzle}},
        TFormatCase{"SsNoLastLineEnd", WithoutLastLineEnd(Framed(kDots, "\n", false)), {kPuzzle}},
        TFormatCase{"SsTrailingSpaces", WithTrailingSpaces(Framed(kDots, "\n", false)), {kPuzzle}},
        TFormatCase{"SsShortRowThenAnother",
                    WithShortRow(Framed(kDots, "\n", false)) + Framed(kOther, "\n", false),
                    {"fault at 4", kOtherPuzzle}},
        // Boxed grids with spaces.
        TFormatCase{"BoxedLf", Framed(kDots, "\n", true), {kPuzzle}},
        TFormatCase{"BoxedCrLf", Framed(kDots, "\r\n", true), {kPuzzle}},
        TFormatCase{
            "BoxedNoLastLineEnd", WithoutLastLineEnd(Framed(kDots, "\r\n", true)), {kPuzzle}},
        TFormatCase{
            "BoxedTrailingSpaces", WithTrailingSpaces(Framed(kDots, "\r\n", true)), {kPuzzle}},
        TFormatCase{"BoxedShortRowThenAnother",
                    WithShortRow(Framed(kDots, "\r\n", true)) + Framed(kOther, "\r\n", true),
                    {"fault at 4", kOtherPuzzle}},
        TFormatCase{"BoxedFrameOnly", "+-------+-------+-------+\n", {}},
        // Several formats in one file, and lines that are none.
        // The format is told once: a line collection's grid is lines gone wrong.
        TFormatCase{"GridInALineCollection",
                    kDots + "\n# note\n" + Rows(kOther, "\n").substr(0, 20) + kDots,
                    {kPuzzle, "fault at 3", "fault at 4", kPuzzle}},
        TFormatCase{"StrayWords", "hello\nworld\n" + kDots + "\n", {kPuzzle}},
        // A named format takes only its own lines.
        TFormatCase{"ForcedLineRefusesRows",
                    Rows(kDots, "\n").substr(0, 20) + kDots + "\n",
                    {"fault at 1", "fault at 2", kPuzzle},
                    TTextFormat::kLine},
        TFormatCase{"ForcedRowsRefusesLines",
                    kDots + "\n" + Rows(kDots, "\n"),
                    {"fault at 1", kPuzzle},
                    TTextFormat::kRows},
        TFormatCase{"ForcedSsRefusesPlainRows",
                    Rows(kDots, "\n") + Framed(kOther, "\n", false),
                    {"fault at 1", kOtherPuzzle},
                    TTextFormat::kSs},
        // Separators and frames of any length are never a puzzle; dots and 0s in a line of
        // their own are no frame but cells that make no row.
        TFormatCase{"SeparatorsOf81AndMore",
                    Framed(kDots, "\n", true) + std::string(81, '-') + "\n" +
                        Framed(kOther, "\n", true) + std::string(100, '*') + "\n" +
                        std::string(81, '_') + "\n" + std::string(81, '.') + "\n" +
                        std::string(90, '0') + "\n" + std::string(81, '=') + "\n",
                    {kPuzzle, kOtherPuzzle, "fault at 30", "fault at 31"}},
        TFormatCase{"MegabyteFrameLines",
                    [] {
                      const std::string edge = "+" + std::string(1 << 20, '-') + "+\n";
                      std::string text = Framed(kDots, "\n", true);
                      text = text.substr(text.find('\n') + 1);
                      return edge + text.substr(0, text.rfind('+')) + edge;
                    }(),
                    {"fault at 1", kPuzzle, "fault at 13"}},
        TFormatCase{
            "SeparatorWithSpaces", Rows(kDots, "\n") + "- - - - - - - - - - -\n", {kPuzzle}},
        // Grids one row short with nothing but a header or a frame before the next.
        TFormatCase{"SdkShortThenHeaders",
                    "#A one\n[Puzzle]\n" + Rows(kDots, "\n").substr(10) + "#A two\n[Puzzle]\n" +
                        Rows(kOther, "\n"),
                    {"fault at 3", kOtherPuzzle}},
        TFormatCase{"BandsApartThenShortBand",
                    Rows(kDots, "\n").substr(0, 30) + "\n" + Rows(kOther, "\n"),
                    {"fault at 1", kOtherPuzzle}},
        TFormatCase{"FirstRowShort",
                    Rows(kDots, "\n").replace(0, 1, "") + "\n" + Rows(kOther, "\n"),
                    {"fault at 1", kOtherPuzzle}},
        TFormatCase{"EmptyRowShort",
                    Rows(kDots, "\n").replace(50, 9, "........") + Rows(kOther, "\n"),
                    {"fault at 6", kOtherPuzzle}},
        TFormatCase{"RowWithALetter",
                    Rows(kDots, "\n").replace(45, 1, "x") + Rows(kOther, "\n"),
                    {"fault at 5", kOtherPuzzle}},
        TFormatCase{"HeadersOfSeveralLines",
                    "Puzzle 1\nRated 1.5 by someone\nsolved by 12 people\n" + Rows(kDots, "\n") +
                        "Puzzle 2\nRated 9.1\n\n" + Rows(kOther, "\n"),
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"LineAfterAnIdAndBeforeARating",
                    "0000183b305c   " + kDots + "  1.2\n17: " + kOther + "\n",
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"OpenSudokuGamesOnOneLine",
                    "<opensudoku><game data=\"" + kDots + "\"/><game data=\"" + kOther +
                        "\"/></opensudoku>\n<game data=\"" + kOther + "\"/>\n",
                    {kPuzzle, kOtherPuzzle, kOtherPuzzle}},
        TFormatCase{"ByteOrderMark",
                    "\xEF\xBB\xBF" + Rows(kDots, "\r\n") + "\xEF\xBB\xBF" + kOther,
                    {kPuzzle, "fault at 10"}},
        TFormatCase{"TheEmptyPuzzleIsAPuzzle",
                    std::string(81, '.') + "\n" + kDots + "\n",
                    {"puzzle " + std::string(81, '.'), kPuzzle}}),
    TCaseName());

struct TFixtureCase {
  const char* name;
  const char* file;
  TTextFormat format;
  // Each puzzle as its first line and its cells, each fault as "fault at LINE".
  std::vector<std::string> read;
};

class PuzzleReaderFixture : public ::testing::TestWithParam<TFixtureCase> {};

std::string FixtureText(const char* file) {
  std::ifstream in(std::string(NONAGRID_PUZZLE_FIXTURES) + "/formats/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << file;
  return text.str();
}

// Read by content and in the format named, a file gives the same.
TEST_P(PuzzleReaderFixture, ReadsThePuzzlesItHoldsAndNamesTheDamagedLine) {
  const std::string text = FixtureText(GetParam().file);
  EXPECT_EQ(Read(text, TTextFormat::kAuto, true), GetParam().read);
  EXPECT_EQ(Read(text, GetParam().format, true), GetParam().read);
}

const std::string kThird =
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";

INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleReaderFixture,
    ::testing::Values(
        TFixtureCase{"SdkSections", "sections.sdk", TTextFormat::kSdk, {"9 " + kDots}},
        TFixtureCase{
            "SdkSectionsShortRow", "sections_short_row.sdk", TTextFormat::kSdk, {"fault at 9"}},
        TFixtureCase{"SsProgressAndCandidates", "progress.ss", TTextFormat::kSs, {"2 " + kDots}},
        TFixtureCase{"SsShortRowNoBlankLine",
                     "two_short_row.ss",
                     TTextFormat::kSs,
                     {"fault at 10", "14 " + kOther}},
        TFixtureCase{"CsvHeader", "quizzes.csv", TTextFormat::kCsv, {"2 " + kDots, "3 " + kOther}},
        TFixtureCase{"CsvQuoted", "quoted.csv", TTextFormat::kCsv, {"2 " + kDots, "3 " + kOther}},
        TFixtureCase{
            "CsvQuotedShort", "quoted_short.csv", TTextFormat::kCsv, {"fault at 2", "3 " + kOther}},
        TFixtureCase{
            "Commas", "grids.commas", TTextFormat::kCommas, {"1 " + kDots, "11 " + kOther}},
        TFixtureCase{"CommasShortRow",
                     "grids_short_row.commas",
                     TTextFormat::kCommas,
                     {"fault at 5", "11 " + kOther}},
        TFixtureCase{"SpacedBands",
                     "bands.spaced",
                     TTextFormat::kSpaced,
                     {"2 " + kDots, "15 " + kOther, "28 " + kThird}},
        TFixtureCase{"SpacedShortBand",
                     "bands_short.spaced",
                     TTextFormat::kSpaced,
                     {"fault at 6", "14 " + kOther}},
        TFixtureCase{"OpenSudoku",
                     "easy.opensudoku",
                     TTextFormat::kOpenSudoku,
                     {"11 " + kDots, "12 " + kOther}},
        TFixtureCase{"OpenSudokuShort",
                     "easy_short.opensudoku",
                     TTextFormat::kOpenSudoku,
                     {"fault at 11", "12 " + kOther}},
        TFixtureCase{"Hodoku",
                     "library.txt",
                     TTextFormat::kHodoku,
                     {"2 " + kDots, "3 " + kDots, "4 " + kOther}},
        TFixtureCase{"HodokuBadCell",
                     "library_bad_cell.txt",
                     TTextFormat::kHodoku,
                     {"fault at 2", "3 " + kOther}}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
