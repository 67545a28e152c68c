/*
 * Checks IsContradictory against a table of small boards, each paired with the verdict expected of
 * it. The boards start from a solved grid or one with every cell open and differ from it in a few
 * cells. One parameterised test runs once for each row of the table.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/string_search.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

constexpr char kSolution[] =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

struct TContradictionCase {
  const char* name;
  TBoard board;
  bool contradictory;
};

void PrintTo(const TContradictionCase& rule, std::ostream* out) { *out << rule.name; }

class IsContradictoryCase : public testing::TestWithParam<TContradictionCase> {};

TEST_P(IsContradictoryCase, Decides) {
  EXPECT_EQ(IsContradictory(GetParam().board), GetParam().contradictory);
}

const TBoard kOpen = BoardOf("123456789");

// Cells are written column, row, text, so {1, 5} and {8, 5} share row 5. Cells (1, 1) and (2, 2)
// share only their box, while (2, 4) shares no unit with (1, 1). Equal strings clash only in fixed
// cells: two peers holding "12" are still open.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsContradictoryCase,
    testing::Values(
        TContradictionCase{"ValidGrid", BoardFromPuzzle(kSolution), false},
        TContradictionCase{"AllOpen", kOpen, false},
        TContradictionCase{"EmptiedCell", With(kOpen, {{6, 2, ""}}), true},
        TContradictionCase{"FixedZero", With(BoardFromPuzzle(kSolution), {{1, 1, "0"}}), true},
        TContradictionCase{"FixedLetter", With(kOpen, {{9, 9, "x"}}), true},
        TContradictionCase{"EqualFixedInARow", With(kOpen, {{1, 5, "7"}, {8, 5, "7"}}), true},
        TContradictionCase{"EqualFixedInAColumn", With(kOpen, {{3, 2, "7"}, {3, 9, "7"}}), true},
        TContradictionCase{"EqualFixedInABoxOnly", With(kOpen, {{1, 1, "4"}, {2, 2, "4"}}), true},
        TContradictionCase{"EqualFixedNotPeers", With(kOpen, {{1, 1, "4"}, {2, 4, "4"}}), false},
        TContradictionCase{"EqualOpenPeers", With(kOpen, {{1, 1, "12"}, {2, 1, "12"}}), false},
        TContradictionCase{"OpenCellWithALetter", With(kOpen, {{5, 5, "a1"}}), false}),
    [](const testing::TestParamInfo<TContradictionCase>& param_info) {
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace nonagrid::test
