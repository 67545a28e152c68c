#include "puzzle_file/grid_file_detect.h"

#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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
  // What goes back in front of the rest for a collection: its start, read so far, with
  // blank lines after a grid's nine lines as LFs.
  std::string seen = {};
};

class GridFileLook : public ::testing::TestWithParam<TLookCase> {};

TEST_P(GridFileLook, IsOneGridAndNothingElse) {
  std::istringstream in(GetParam().file);
  const TGridFileLook look = LookForGridFile(in);
  EXPECT_EQ(look.grid, GetParam().grid);
  if (!look.grid) {
    EXPECT_EQ(look.seen, GetParam().seen);
    // Nothing read is lost: the collection reader gets the same lines.
    const std::string rest{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(GetParam().file.substr(GetParam().file.size() - rest.size()), rest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, GridFileLook,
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
        // More than one grid, or anything after it, makes a collection.
        TLookCase{"TwoGrids", Grid("\n", '0') + Grid("\n", '0'), false, Grid("\n", '0') + "0"},
        TLookCase{"TitleAfterBlankLines", Grid("\r\n") + "\r\n \r\r\n  Grid 02", false,
                  Grid("\r\n") + "\n\n\n  G"},
        TLookCase{"DotInARow", "..3.2.6..\n", false, "."},
        TLookCase{"EmptySecondLine", "123456789\n\n123456789\n", false, "123456789\n\n"},
        TLookCase{"NineCharacterComment", "# 9 chars\n" + kPuzzleLine, false, "#"},
        TLookCase{"Empty", "", false}, TLookCase{"EmptyFirstLine", "\n123456789\n", false, "\n"},
        TLookCase{"EightCharacters", "12345678\n123456789\n", false, "12345678\n"},
        TLookCase{"TenCharacters", "1234567890\n", false, "1234567890"},
        TLookCase{"CollectionLine", kPuzzleLine + "\n", false, "."},
        TLookCase{"DigitCollectionLine", "003020600900305001\n", false, "0030206009"}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
