// The window's grid file is told from a collection by its opening alone.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "puzzle_file/puzzle_reader.h"
#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

const std::string kPuzzleLine =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

std::string Grid(const std::string& lineEnd, char empty = ' ') {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    std::string row = kPuzzleLine.substr(r * 9, 9);
    for (char& ch : row) ch = ch == '.' ? empty : ch;
    grid += row + lineEnd;
  }
  return grid;
}

struct TLookCase {
  const char* name;
  std::string file;
  bool grid;
};

class WindowFileOpening : public ::testing::TestWithParam<TLookCase> {};

TEST_P(WindowFileOpening, IsReadAsLoadReadsItOrAsACollection) {
  std::stringbuf source(GetParam().file);
  TPuzzleReader reader(source, TTextFormat::kAuto);
  TReadItem read;
  while (reader.Next(read)) {
  }
  EXPECT_EQ(reader.Format() == TTextFormat::kGrid, GetParam().grid);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WindowFileOpening,
    ::testing::Values(
        TLookCase{"Lf", Grid("\n"), true}, TLookCase{"CrLf", Grid("\r\n"), true},
        TLookCase{"LoneCr", Grid("\r"), true},
        TLookCase{"NoLastLineEnd", Grid("\n").substr(0, 89), true},
        TLookCase{"Zeros", Grid("\n", '0'), true},
        TLookCase{"NineLinesOfSpaces",
                  [] {
                    std::string grid;
                    for (int r = 0; r < 9; ++r) grid += "         \r\n";
                    return grid;
                  }(),
                  true},
        TLookCase{"BlankLinesAfter", Grid("\r\n") + "\r\n  \t\r\n\n", true},
        TLookCase{"CtrlZAfter", Grid("\r\n") + "\x1a" + "anything", true},
        // Cut short: the grid reader tells what is wrong.
        TLookCase{"OneLine", "000000000\r\n", true},
        TLookCase{"NineCharactersAndNoLineEnd", "123456789", true},
        TLookCase{"EightLines", Grid("\n").substr(0, 80), true},
        // Load ignores whatever follows the ninth line; grids of digits one after another
        // are a collection.
        TLookCase{"TwoGridsOfDigits", Grid("\n", '0') + Grid("\n", '0'), false},
        TLookCase{"GridsOfDigitsApart", Grid("\n", '0') + "\n\n" + Grid("\n", '0'), false},
        TLookCase{"TitleAfterBlankLines", Grid("\r\n") + "\r\n \r\r\n  Grid 02", true},
        TLookCase{"AnyTenthLine", Grid("\r\n") + "}{ not text \x01", true},
        TLookCase{"ByteOrderMark", "\xEF\xBB\xBF" + Grid("\r\n"), true},
        TLookCase{"ShortSixthRow", Grid("\n").replace(50, 1, ""), true},
        TLookCase{"DotInARow", "..3.2.6..\n", false},
        TLookCase{"EmptySecondLine", "123456789\n\n123456789\n", true},
        TLookCase{"ShortSixthRowOfDigits", Grid("\n", '0').replace(50, 1, ""), true},
        TLookCase{"RowOfDotsSecond", "123456789\n..3.2.6..\n", false},
        TLookCase{"NineCharacterComment", "# 9 chars\n" + kPuzzleLine, false},
        TLookCase{"Empty", "", false}, TLookCase{"EmptyFirstLine", "\n123456789\n", false},
        TLookCase{"EightCharacters", "12345678\n123456789\n", false},
        TLookCase{"TenCharacters", "1234567890\n", false},
        TLookCase{"CollectionLine", kPuzzleLine + "\n", false},
        TLookCase{"DigitCollectionLine", "003020600900305001\n", false}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
