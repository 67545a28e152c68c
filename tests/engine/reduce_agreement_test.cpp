// The digit-set search narrows its boards its own ways; whatever the board of digit sets,
// each must end exactly where the string search's narrowing ends.
#include <gtest/gtest.h>

#include "engine/solve.h"
#include "tests/engine/narrowers.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/case_name.h"
#include "tests/support/random_boards.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Reports the first board on which a narrowing differs from ReduceStrings; false then, so
// that loops stop there.
bool SameNarrowing(const TBoard& board) {
  const TNarrowed strings = Narrowers()[0].narrow(board);
  for (const TNarrower& narrower : Narrowers().subspan(1)) {
    if (narrower.takes(board) && !NarrowsTo(narrower, board, strings.board)) return false;
  }
  return true;
}

class ReduceAgreement : public testing::TestWithParam<TRandomBoardsCase> {};

TEST_P(ReduceAgreement, OnRandomBoards) {
  TRandomBoards boards(GetParam().seed);
  for (int i = 0; i < GetParam().count; ++i) {
    if (!SameNarrowing(GetParam().board(boards, i))) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ReduceAgreement,
    testing::Values(
        // Givens of one solution, from nearly full grids to nearly empty ones.
        TRandomBoardsCase{"PartlyFilledGrids", 1, 3000,
                          [](TRandomBoards& boards, int i) {
                            return boards.PartlyFilled(40 + static_cast<unsigned>(i) % 60);
                          }},
        // Candidates already narrowed, some cells fixed wrongly or emptied.
        TRandomBoardsCase{"NarrowedGrids", 2, 3000,
                          [](TRandomBoards& boards, int) { return boards.Narrowed(); }},
        // Narrowed with 0 in some cells, none emptied.
        TRandomBoardsCase{"NarrowedWithZeros", 4, 3000,
                          [](TRandomBoards& boards, int) { return boards.NarrowedWithZeros(); }},
        // Digit sets of any size, 0 included.
        TRandomBoardsCase{"AnyDigitSets", 3, 3000,
                          [](TRandomBoards& boards, int) { return boards.AnyDigitSets(); }}),
    TCaseName());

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
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
