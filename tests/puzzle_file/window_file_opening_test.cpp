// The window's grid file is told from a collection by its opening alone.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "puzzle_file/puzzle_reader.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// kEasyDots holds the 81 cells row by row with a dot for an empty one. The dots are replaced,
// because a dot in a row speaks for a collection. With a line end of one byte each row takes 10
// bytes and the grid 90.
std::string EasyGrid(const std::string& lineEnd, char empty = ' ') {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    std::string row = kEasyDots.substr(r * 9, 9);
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
  // The whole text is read before the format is asked for. The items themselves are not checked,
  // only which kind of file the reader took the text for.
  while (reader.Next(read)) {
  }
  EXPECT_EQ(reader.Format() == TTextFormat::kGrid, GetParam().grid);
}

// Offsets follow from 10 bytes a row: substr(0, 89) drops only the last LF, substr(0, 80) keeps
// eight rows, and replace(50, 1, "") takes the first cell of row six and leaves it eight long. A
// first line of nine digits or spaces can make a grid even when later rows are missing or short,
// but a second row with dots turns the file into a collection. Nine characters alone are not
// enough, as "# 9 chars" shows, and a first line of 8, 10 or 18 digits is no grid either.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowFileOpening,
    ::testing::Values(
        TLookCase{"Lf", EasyGrid("\n"), true}, TLookCase{"CrLf", EasyGrid("\r\n"), true},
        TLookCase{"LoneCr", EasyGrid("\r"), true},
        TLookCase{"NoLastLineEnd", EasyGrid("\n").substr(0, 89), true},
        TLookCase{"Zeros", EasyGrid("\n", '0'), true},
        TLookCase{"NineLinesOfSpaces",
                  [] {
                    std::string grid;
                    for (int r = 0; r < 9; ++r) grid += "         \r\n";
                    return grid;
                  }(),
                  true},
        TLookCase{"BlankLinesAfter", EasyGrid("\r\n") + "\r\n  \t\r\n\n", true},
        TLookCase{"CtrlZAfter", EasyGrid("\r\n") + "\x1a" + "anything", true},
        // Cut short: the grid reader tells what is wrong.
        TLookCase{"OneLine", "000000000\r\n", true},
        TLookCase{"NineCharactersAndNoLineEnd", "123456789", true},
        TLookCase{"EightLines", EasyGrid("\n").substr(0, 80), true},
        // Load ignores whatever follows the ninth line; grids of digits one after another
        // are a collection.
        TLookCase{"TwoGridsOfDigits", EasyGrid("\n", '0') + EasyGrid("\n", '0'), false},
        TLookCase{"GridsOfDigitsApart", EasyGrid("\n", '0') + "\n\n" + EasyGrid("\n", '0'), false},
        TLookCase{"TitleAfterBlankLines", EasyGrid("\r\n") + "\r\n \r\r\n  Grid 02", true},
        TLookCase{"AnyTenthLine", EasyGrid("\r\n") + "}{ not text \x01", true},
        TLookCase{"ByteOrderMark", "\xEF\xBB\xBF" + EasyGrid("\r\n"), true},
        TLookCase{"ShortSixthRow", EasyGrid("\n").replace(50, 1, ""), true},
        TLookCase{"DotInARow", "..3.2.6..\n", false},
        TLookCase{"EmptySecondLine", "123456789\n\n123456789\n", true},
        TLookCase{"ShortSixthRowOfDigits", EasyGrid("\n", '0').replace(50, 1, ""), true},
        TLookCase{"RowOfDotsSecond", "123456789\n..3.2.6..\n", false},
        TLookCase{"NineCharacterComment", "# 9 chars\n" + kEasyDots, false},
        TLookCase{"Empty", "", false}, TLookCase{"EmptyFirstLine", "\n123456789\n", false},
        TLookCase{"EightCharacters", "12345678\n123456789\n", false},
        TLookCase{"TenCharacters", "1234567890\n", false},
        TLookCase{"CollectionLine", kEasyDots + "\n", false},
        TLookCase{"DigitCollectionLine", "003020600900305001\n", false}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
