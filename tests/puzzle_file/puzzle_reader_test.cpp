/*
 * Feeds puzzle texts to TPuzzleReader and compares what comes out, in order, with a list of short
 * strings. Two parameterized suites share the helper Read, which drains one reader and turns each
 * puzzle or fault into one string. The first suite builds its texts in memory: helpers lay out an
 * 81-character puzzle as rows or as a framed grid, and others then damage the layout or change its
 * line ends. The second takes its texts from fixture files and reads each twice, once with the
 * format left to the reader and once with it named. Expected line numbers count from 1, so a
 * change to a layout helper or a fixture can shift them.
 */
#include "puzzle_file/puzzle_reader.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Another puzzle, so that two grids in one file are told apart.
const std::string kOther =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Rows count from 1, so row 3 starts at offset 18 and covers characters 18 to 26. The puzzle must
// hold 81 characters, or the later rows come out short or substr throws.
std::string Row(const std::string& puzzle, int r) { return puzzle.substr((r - 1) * 9, 9); }

// Each row takes 9 characters plus lineEnd, and cases below cut the text by that arithmetic. With
// "\n" a row is 10 characters: substr(10) drops the first row, substr(0, 30) keeps three, and
// offset 50 is where row 6 starts. Changing the layout here would move those cuts.
std::string RowsText(const std::string& puzzle, const std::string& lineEnd, char empty = '.') {
  std::string text;
  for (int r = 1; r <= 9; ++r) {
    std::string row = Row(puzzle, r);
    // Only empty cells are rewritten, so passing '0' gives the same puzzle in the notation that
    // marks an empty cell with a zero.
    for (char& ch : row) ch = ch == '.' ? empty : ch;
    text += row + lineEnd;
  }
  return text;
}

// Simple Sudoku's frame; bars puts the digits between bars, spaced between spaces too.
std::string Framed(const std::string& puzzle, const std::string& lineEnd, bool spaced) {
  // The widths match the rows built below: 13 characters without spaces (9 cells and 4 bars), 25
  // with them. Without spaces the inner rule begins and ends with a bar and differs from the outer
  // edge; with spaces one string serves as both.
  const std::string rule = spaced ? "+-------+-------+-------+" : "|---+---+---|";
  const std::string edge = spaced ? rule : "*-----------*";
  std::string text = edge + lineEnd;
  for (int r = 1; r <= 9; ++r) {
    const std::string row = Row(puzzle, r);
    std::string line = "|";
    for (int c = 0; c < 9; ++c) {
      if (spaced) line += ' ';
      line += row[c];
      // Here c counts from 0, so a bar follows cells 2, 5 and 8, the last of which closes the
      // line.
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
  // The reader draws on this buffer while it runs, so the buffer is declared first and outlives
  // it.
  std::stringbuf source(text);
  TPuzzleReader reader(source, format);
  std::vector<std::string> got;
  TReadItem read;
  while (reader.Next(read)) {
    // Notes are dropped, so no expectation in these suites shows whether the reader gave one.
    if (read.kind == TReadKind::kNote) continue;
    if (read.kind == TReadKind::kFault) {
      // Only the line is kept, not the message, so rewording a message breaks no case here.
      // Reading goes on after a fault, which lets a case check that the next puzzle is still
      // found.
      got.push_back("fault at " + std::to_string(read.line));
      continue;
    }
    std::string cells;
    const TCellTexts texts = read.Texts();
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        // The texts are indexed by column first, then row, while the loops go row by row to match
        // the order of the 81-character strings.
        const std::string& cell = texts[c - 1][r - 1];
        // An empty cell arrives as a single space and becomes a dot. Any other text is appended
        // whole, so a cell of several characters would make the string longer than 81 and fail the
        // comparison.
        cells += cell == " " ? "." : cell;
      }
    }
    got.push_back((withLines ? std::to_string(read.line) : "puzzle") + " " + cells);
  }
  return got;
}

// The members are filled by position in the list below. The format comes last and has a default,
// so that only the cases that force a format need to name one.
struct TFormatCase {
  const char* name;
  std::string text;
  std::vector<std::string> read;
  TTextFormat format = TTextFormat::kAuto;
};

class PuzzleReader : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(PuzzleReader, ReadsEachPuzzleOrReportsWhereItFails) {
  // Whole lists are compared, so a puzzle too many, one missing or one out of order fails as
  // surely as a wrong cell.
  EXPECT_EQ(Read(GetParam().text, GetParam().format), GetParam().read);
}

const std::string kPuzzle = "puzzle " + kEasyDots;
// kOther has to stay defined above this line, since globals of one file are initialized in the
// order they are written.
const std::string kOtherPuzzle = "puzzle " + kOther;

// Strips the whole run of line-end characters at the end, so "\r\n" goes as a pair and blank last
// lines would go too. The text is taken by value, which leaves the caller's string as it was.
std::string WithoutLastLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string WithTrailingSpaces(const std::string& text) {
  std::string spaced;
  for (const char ch : text) {
    // The blanks go in before the line end: ahead of '\r' in a "\r\n" pair, ahead of '\n' when it
    // stands alone. The look at the last character written keeps a pair from getting them twice,
    // and the test for empty comes first because back() needs a character.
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
  // Searching back from the line end finds the closing bar, stepping over a '\r' if there is one.
  const std::size_t bar = text.rfind('|', text.find('\n', row3) - 1);
  // Skipping spaces before the bar lands on the ninth cell in both frame styles. Erasing that one
  // character leaves eight cells, while the bars and the number of lines stay as they were.
  return text.erase(text.find_last_not_of(' ', bar - 1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PuzzleReader,
    ::testing::Values(
        // One puzzle a line.
        TFormatCase{"LineDots", kEasyDots + "\n", {kPuzzle}},
        TFormatCase{"LineStarsUnderscoresDashes",
                    [] {
                      std::string stars = kEasyDots, lows = kEasyDots, dashes = kEasyDots;
                      for (std::size_t i = 0; i < kEasyDots.size(); ++i) {
                        // The three copies have the same length as the original, so one index
                        // serves them all, and a single if covers the three assignments joined by
                        // commas.
                        if (kEasyDots[i] == '.') stars[i] = '*', lows[i] = '_', dashes[i] = '-';
                      }
                      // The lines differ in their endings as well: "\r\n", trailing text before
                      // "\r\n", and no line end at all.
                      return stars + "\r\n" + lows + " 1.5 rated\r\n" + dashes;
                    }(),
                    {kPuzzle, kPuzzle, kPuzzle}},
        TFormatCase{"LineTooShort",
                    kEasyDots.substr(0, 80) + "\n" + kEasyDots + "\n",
                    {"fault at 1", kPuzzle}},
        TFormatCase{"LineTrailingSpaces", kEasyDots + "   \n", {kPuzzle}},
        // Nine lines of nine.
        TFormatCase{"RowsLf", RowsText(kEasyDots, "\n"), {kPuzzle}},
        TFormatCase{"RowsCrLf", RowsText(kEasyDots, "\r\n"), {kPuzzle}},
        TFormatCase{"RowsNoLastLineEnd", WithoutLastLineEnd(RowsText(kEasyDots, "\n")), {kPuzzle}},
        TFormatCase{
            "RowsTrailingSpaces", WithTrailingSpaces(RowsText(kEasyDots, "\r\n")), {kPuzzle}},
        TFormatCase{"RowsBlankLineBetween",
                    RowsText(kEasyDots, "\n") + "\n" + RowsText(kOther, "\n"),
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"RowsTitled",
                    "Grid 01\r\n" + RowsText(kEasyDots, "\r\n", '0') + "Grid 02\r\n" +
                        RowsText(kOther, "\r\n", '0'),
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"RowsEightThenTitle",
                    "Grid 01\n" + RowsText(kEasyDots, "\n").substr(10) + "Grid 02\n" +
                        RowsText(kOther, "\n"),
                    {"fault at 2", kOtherPuzzle}},
        // A title is no fault, whatever follows it.
        TFormatCase{"RowsTitleWithoutGrid", "Grid 01\n\n" + RowsText(kEasyDots, "\n"), {kPuzzle}},
        // .sdk files.
        TFormatCase{"SdkCrLf",
                    "#A Anonymous\r\n#D easy\r\n#C a comment\r\n#B 2005-05-04\r\n#S paper\r\n"
                    "#L easy\r\n#U https://example.org/\r\n[Puzzle]\r\n" +
                        RowsText(kEasyDots, "\r\n"),
                    {kPuzzle}},
        TFormatCase{"SdkNoLastLineEnd",
                    "#A Anonymous\n" + WithoutLastLineEnd(RowsText(kEasyDots, "\n")),
                    {kPuzzle}},
        TFormatCase{"SdkHeaderButNoGrid", "#A Anonymous\r\n#D easy\r\n[Puzzle]\r\n", {}},
        TFormatCase{
            "SdkFewRows", "[Puzzle]\n" + RowsText(kEasyDots, "\n").substr(0, 50), {"fault at 2"}},
        // Simple Sudoku's framed grids.
        TFormatCase{"SsLf", Framed(kEasyDots, "\n", false), {kPuzzle}},
        TFormatCase{"SsCrLf", Framed(kEasyDots, "\r\n", false), {kPuzzle}},
        TFormatCase{
            "SsNoLastLineEnd", WithoutLastLineEnd(Framed(kEasyDots, "\n", false)), {kPuzzle}},
        TFormatCase{
            "SsTrailingSpaces", WithTrailingSpaces(Framed(kEasyDots, "\n", false)), {kPuzzle}},
        TFormatCase{"SsShortRowThenAnother",
                    WithShortRow(Framed(kEasyDots, "\n", false)) + Framed(kOther, "\n", false),
                    {"fault at 4", kOtherPuzzle}},
        // Boxed grids with spaces.
        TFormatCase{"BoxedLf", Framed(kEasyDots, "\n", true), {kPuzzle}},
        TFormatCase{"BoxedCrLf", Framed(kEasyDots, "\r\n", true), {kPuzzle}},
        TFormatCase{
            "BoxedNoLastLineEnd", WithoutLastLineEnd(Framed(kEasyDots, "\r\n", true)), {kPuzzle}},
        TFormatCase{
            "BoxedTrailingSpaces", WithTrailingSpaces(Framed(kEasyDots, "\r\n", true)), {kPuzzle}},
        TFormatCase{"BoxedShortRowThenAnother",
                    WithShortRow(Framed(kEasyDots, "\r\n", true)) + Framed(kOther, "\r\n", true),
                    {"fault at 4", kOtherPuzzle}},
        TFormatCase{"BoxedFrameOnly", "+-------+-------+-------+\n", {}},
        // Several formats in one file, and lines that are none.
        // The format is told once: a line collection's grid is lines gone wrong.
        TFormatCase{"GridInALineCollection",
                    kEasyDots + "\n# note\n" + RowsText(kOther, "\n").substr(0, 20) + kEasyDots,
                    {kPuzzle, "fault at 3", "fault at 4", kPuzzle}},
        TFormatCase{"StrayWords", "hello\nworld\n" + kEasyDots + "\n", {kPuzzle}},
        // A named format takes only its own lines.
        TFormatCase{"ForcedLineRefusesRows",
                    RowsText(kEasyDots, "\n").substr(0, 20) + kEasyDots + "\n",
                    {"fault at 1", "fault at 2", kPuzzle},
                    TTextFormat::kLine},
        TFormatCase{"ForcedRowsRefusesLines",
                    kEasyDots + "\n" + RowsText(kEasyDots, "\n"),
                    {"fault at 1", kPuzzle},
                    TTextFormat::kRows},
        TFormatCase{"ForcedSsRefusesPlainRows",
                    RowsText(kEasyDots, "\n") + Framed(kOther, "\n", false),
                    {"fault at 1", kOtherPuzzle},
                    TTextFormat::kSs},
        // Separators and frames of any length are never a puzzle; dots and 0s in a line of
        // their own are no frame but cells that make no row.
        TFormatCase{"SeparatorsOf81AndMore",
                    Framed(kEasyDots, "\n", true) + std::string(81, '-') + "\n" +
                        Framed(kOther, "\n", true) + std::string(100, '*') + "\n" +
                        std::string(81, '_') + "\n" + std::string(81, '.') + "\n" +
                        std::string(90, '0') + "\n" + std::string(81, '=') + "\n",
                    {kPuzzle, kOtherPuzzle, "fault at 30", "fault at 31"}},
        TFormatCase{"MegabyteFrameLines",
                    [] {
                      // The dashes alone come to 1,048,576 characters, so the line is far longer
                      // than any real frame.
                      const std::string edge = "+" + std::string(1 << 20, '-') + "+\n";
                      std::string text = Framed(kEasyDots, "\n", true);
                      text = text.substr(text.find('\n') + 1);
                      return edge + text.substr(0, text.rfind('+')) + edge;
                    }(),
                    {"fault at 1", kPuzzle, "fault at 13"}},
        TFormatCase{"SeparatorWithSpaces",
                    RowsText(kEasyDots, "\n") + "- - - - - - - - - - -\n",
                    {kPuzzle}},
        // Grids one row short with nothing but a header or a frame before the next.
        TFormatCase{"SdkShortThenHeaders",
                    "#A one\n[Puzzle]\n" + RowsText(kEasyDots, "\n").substr(10) +
                        "#A two\n[Puzzle]\n" + RowsText(kOther, "\n"),
                    {"fault at 3", kOtherPuzzle}},
        TFormatCase{"BandsApartThenShortBand",
                    RowsText(kEasyDots, "\n").substr(0, 30) + "\n" + RowsText(kOther, "\n"),
                    {"fault at 1", kOtherPuzzle}},
        TFormatCase{"FirstRowShort",
                    RowsText(kEasyDots, "\n").replace(0, 1, "") + "\n" + RowsText(kOther, "\n"),
                    {"fault at 1", kOtherPuzzle}},
        TFormatCase{"EmptyRowShort",
                    RowsText(kEasyDots, "\n").replace(50, 9, "........") + RowsText(kOther, "\n"),
                    {"fault at 6", kOtherPuzzle}},
        TFormatCase{"RowWithALetter",
                    RowsText(kEasyDots, "\n").replace(45, 1, "x") + RowsText(kOther, "\n"),
                    {"fault at 5", kOtherPuzzle}},
        TFormatCase{"HeadersOfSeveralLines",
                    "Puzzle 1\nRated 1.5 by someone\nsolved by 12 people\n" +
                        RowsText(kEasyDots, "\n") + "Puzzle 2\nRated 9.1\n\n" +
                        RowsText(kOther, "\n"),
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"LineAfterAnIdAndBeforeARating",
                    "0000183b305c   " + kEasyDots + "  1.2\n17: " + kOther + "\n",
                    {kPuzzle, kOtherPuzzle}},
        TFormatCase{"OpenSudokuGamesOnOneLine",
                    "<opensudoku><game data=\"" + kEasyDots + "\"/><game data=\"" + kOther +
                        "\"/></opensudoku>\n<game data=\"" + kOther + "\"/>\n",
                    {kPuzzle, kOtherPuzzle, kOtherPuzzle}},
        TFormatCase{"ByteOrderMark",
                    "\xEF\xBB\xBF" + RowsText(kEasyDots, "\r\n") + "\xEF\xBB\xBF" + kOther,
                    {kPuzzle, "fault at 10"}},
        TFormatCase{"TheEmptyPuzzleIsAPuzzle",
                    std::string(81, '.') + "\n" + kEasyDots + "\n",
                    {"puzzle " + std::string(81, '.'), kPuzzle}}),
    TCaseName());

// Unlike TFormatCase, the format has no default here, because the test reads each file in its
// named format as well as by content.
struct TFixtureCase {
  const char* name;
  const char* file;
  TTextFormat format;
  // Each puzzle as its first line and its cells, each fault as "fault at LINE".
  std::vector<std::string> read;
};

class PuzzleReaderFixture : public ::testing::TestWithParam<TFixtureCase> {};

std::string FixtureText(const char* file) {
  // Binary mode keeps the line ends as they are stored; text mode on Windows would turn "\r\n"
  // into "\n" before the reader saw it.
  std::ifstream in(std::string(NONAGRID_PUZZLE_FIXTURES) + "/formats/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened yields an empty text, and this check then names it. It is an
  // EXPECT because the fatal ASSERT form cannot be used in a function that returns a value.
  EXPECT_FALSE(text.str().empty()) << file;
  return text.str();
}

// Read by content and in the format named, a file gives the same.
TEST_P(PuzzleReaderFixture, ReadsThePuzzlesItHoldsAndNamesTheDamagedLine) {
  const std::string text = FixtureText(GetParam().file);
  // The line of each puzzle is asked for too, so a reader that finds the right cells but miscounts
  // the lines before them fails.
  EXPECT_EQ(Read(text, TTextFormat::kAuto, true), GetParam().read);
  EXPECT_EQ(Read(text, GetParam().format, true), GetParam().read);
}

const std::string kThird =
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";

INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleReaderFixture,
    ::testing::Values(
        TFixtureCase{"SdkSections", "sections.sdk", TTextFormat::kSdk, {"9 " + kEasyDots}},
        TFixtureCase{
            "SdkSectionsShortRow", "sections_short_row.sdk", TTextFormat::kSdk, {"fault at 9"}},
        TFixtureCase{
            "SsProgressAndCandidates", "progress.ss", TTextFormat::kSs, {"2 " + kEasyDots}},
        TFixtureCase{"SsShortRowNoBlankLine",
                     "two_short_row.ss",
                     TTextFormat::kSs,
                     {"fault at 10", "14 " + kOther}},
        TFixtureCase{
            "CsvHeader", "quizzes.csv", TTextFormat::kCsv, {"2 " + kEasyDots, "3 " + kOther}},
        TFixtureCase{
            "CsvQuoted", "quoted.csv", TTextFormat::kCsv, {"2 " + kEasyDots, "3 " + kOther}},
        TFixtureCase{
            "CsvQuotedShort", "quoted_short.csv", TTextFormat::kCsv, {"fault at 2", "3 " + kOther}},
        TFixtureCase{
            "Commas", "grids.commas", TTextFormat::kCommas, {"1 " + kEasyDots, "11 " + kOther}},
        TFixtureCase{"CommasShortRow",
                     "grids_short_row.commas",
                     TTextFormat::kCommas,
                     {"fault at 5", "11 " + kOther}},
        TFixtureCase{"SpacedBands",
                     "bands.spaced",
                     TTextFormat::kSpaced,
                     {"2 " + kEasyDots, "15 " + kOther, "28 " + kThird}},
        TFixtureCase{"SpacedShortBand",
                     "bands_short.spaced",
                     TTextFormat::kSpaced,
                     {"fault at 6", "14 " + kOther}},
        TFixtureCase{"OpenSudoku",
                     "easy.opensudoku",
                     TTextFormat::kOpenSudoku,
                     {"11 " + kEasyDots, "12 " + kOther}},
        TFixtureCase{"OpenSudokuShort",
                     "easy_short.opensudoku",
                     TTextFormat::kOpenSudoku,
                     {"fault at 11", "12 " + kOther}},
        TFixtureCase{"Hodoku",
                     "library.txt",
                     TTextFormat::kHodoku,
                     {"2 " + kEasyDots, "3 " + kEasyDots, "4 " + kOther}},
        TFixtureCase{"HodokuBadCell",
                     "library_bad_cell.txt",
                     TTextFormat::kHodoku,
                     {"fault at 2", "3 " + kOther}}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
