// Reduce takes its own road over digit sets; whatever the board, it must end exactly where
// the literal narrowing ends.
#include <gtest/gtest.h>

#include "engine/reduce.h"
#include "engine/solve.h"
#include "tests/engine/call_log.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/engine/random_boards.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

constexpr int kRandomBoards = 3000;

// Reports the first board on which the two differ; false then, so that loops stop there.
bool SameNarrowing(const TBoard& board) {
  TBoard fast = board;
  TBoard literal = board;
  Reduce(fast);
  ReduceStepByStep(literal);
  EXPECT_EQ(fast, literal) << "from" << testing::PrintToString(board);
  return fast == literal;
}

TEST(ReduceAgreement, OnPartlyFilledGrids) {
  TRandomBoards boards(1);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.PartlyFilled(40 + static_cast<unsigned>(i) % 60))) return;
  }
}

TEST(ReduceAgreement, OnNarrowedGrids) {
  TRandomBoards boards(2);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.Narrowed())) return;
  }
}

TEST(ReduceAgreement, OnAnyDigitSets) {
  TRandomBoards boards(3);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.AnyDigitSets())) return;
  }
}

TEST(ReduceAgreement, OnStringsThatAreNotDigitSets) {
  TRandomBoards boards(4);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.AnyStrings())) return;
  }
}

class ReduceAgreementOnSearch : public testing::TestWithParam<TFixturePuzzle> {};

// The boards a search shows: givens, guesses not yet narrowed, narrowed boards, dead ends.
TEST_P(ReduceAgreementOnSearch, EveryBoardShown) {
  const TBoard start = BoardFromPuzzle(GetParam().line);
  if (!SameNarrowing(start)) return;
  TCallLog view;
  Solve(start, view);
  for (const TViewCall& call : view.Calls()) {
    if (call.kind == TViewCall::TKind::kShow && !SameNarrowing(call.board)) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, ReduceAgreementOnSearch, testing::ValuesIn(FixturePuzzles()),
                         [](const testing::TestParamInfo<TFixturePuzzle>& param_info) {
                           return param_info.param.name;
                         });

}  // namespace
}  // namespace nonagrid::test
