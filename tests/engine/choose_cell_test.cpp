/*
 * Checks which cell ChooseCell picks: the one with the fewest candidates among cells that have at
 * least two, ties going to the lower column and then to the upper row. Each board is one text in
 * every cell except for a few listed ones, and positions are column first, counted from 1.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/string_search.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// The texts in cells replace fill at their column and row. A chosen pair of (0, 0) means that no
// cell is open, which no real position can be mistaken for.
struct TChooseCase {
  const char* name;
  std::string fill;
  std::vector<TCellText> cells;
  std::pair<int, int> chosen;
};

void PrintTo(const TChooseCase& rule, std::ostream* out) { *out << rule.name; }

class ChooseCellCase : public testing::TestWithParam<TChooseCase> {};

TEST_P(ChooseCellCase, PicksTheExpectedCell) {
  EXPECT_EQ(ChooseCell(BoardOf(GetParam().fill, GetParam().cells)), GetParam().chosen);
}

// Only lengths matter here, so most boards are every cell "5".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseCellCase,
    testing::Values(
        TChooseCase{"FewestCandidates", "5", {{1, 1, "123"}, {9, 9, "12"}}, {9, 9}},
        // Row by row, (5, 1) would come first.
        TChooseCase{
            "TieGoesToTheEarlierColumn", "5", {{5, 1, "45"}, {4, 6, "37"}, {2, 8, "12"}}, {2, 8}},
        TChooseCase{"TieInAColumnGoesToTheUpperCell", "5", {{3, 7, "12"}, {3, 2, "89"}}, {3, 2}},
        TChooseCase{"NineCandidatesAreOpen", "5", {{7, 7, "123456789"}}, {7, 7}},
        TChooseCase{"EmptiedCellNeverChosen", "5", {{1, 1, ""}, {6, 6, "123"}}, {6, 6}},
        TChooseCase{"NoOpenCell", "5", {}, {0, 0}},
        TChooseCase{"OnlyEmptiedAndFixedCells", "5", {{4, 4, ""}}, {0, 0}},
        TChooseCase{"EveryCellEmptied", "", {}, {0, 0}},
        TChooseCase{"AllOpen", "123456789", {}, {1, 1}}),
    [](const testing::TestParamInfo<TChooseCase>& param_info) {
      // The name becomes part of the test's full name, so it must be unique in the suite and hold
      // no spaces or punctuation.
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace nonagrid::test
