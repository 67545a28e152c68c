/*
 * Runs Solve on every fixture puzzle while a call log records the boards and colours it shows. One
 * test judges the last board shown, the other compares the numbers of calls with those stored
 * beside the puzzle.
 */
#include <gtest/gtest.h>

#include "engine/solve.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// The parameterised tests run once per puzzle, so a shortened list would just mean fewer tests;
// this count turns it into a failure.
TEST(SolveCollection, SamplesAreThere) { EXPECT_EQ(FixturePuzzles().size(), 15u); }

class SolveCollection : public testing::TestWithParam<TFixturePuzzle> {};

TEST_P(SolveCollection, EndsOnAValidGridKeepingTheGivens) {
  const TBoard start = BoardFromPuzzle(GetParam().line);
  TCallLog view;

  ASSERT_TRUE(Solve(start, view));

  // back() on an empty vector is undefined, so an empty log has to end the test here.
  ASSERT_FALSE(view.Calls().empty());
  EXPECT_EQ(view.Calls().back().kind, TViewCall::TKind::kShow);
  const TBoard last = view.LastShown();
  EXPECT_TRUE(IsValidSolution(last)) << testing::PrintToString(last);
  // A valid grid could still solve some other puzzle, so the givens are compared as well.
  EXPECT_TRUE(KeepsGivens(last, start));
}

TEST_P(SolveCollection, ShowsAsManyBoardsAndColoursAsRecorded) {
  TCallLog view;
  Solve(BoardFromPuzzle(GetParam().line), view);

  EXPECT_EQ(view.ShowCount(), GetParam().shows);
  EXPECT_EQ(view.ColourCount(), GetParam().colours);
  for (const TViewCall& call : view.Calls()) {
    if (call.kind == TViewCall::TKind::kColour) {
      ASSERT_TRUE(call.colour == kRed || call.colour == kBlack) << call.colour;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolveCollection, testing::ValuesIn(FixturePuzzles()),
                         [](const testing::TestParamInfo<TFixturePuzzle>& param_info) {
                           return param_info.param.name;
                         });

}  // namespace
}  // namespace nonagrid::test
