/*
 * Puts three ways of narrowing a board behind one signature, so that tests can run them in turn
 * and compare what they leave. The two that work on digit sets convert the board first and convert
 * the result back, which is why each entry carries its own check of the boards it takes. NarrowsTo
 * then judges one result against an expected board.
 */
#include "tests/engine/narrowers.h"

#include <gtest/gtest.h>

#include "engine/digit_board.h"
#include "engine/digit_sets.h"
#include "engine/string_search.h"
#include "engine/unwatched_board.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

bool AnyBoard(const TBoard&) { return true; }

bool DigitSets(const TBoard& board) {
  TDigitSets sets;
  return ToDigitSets(board, sets);
}

bool DigitSetsWithoutZero(const TBoard& board) {
  TDigitSets sets;
  return ToDigitSets(board, sets) && TUnwatchedBoard::Takes(sets);
}

// The result of ToDigitSets is dropped here, so the board must already have passed the narrower's
// takes check.
TDigitSets SetsOf(const TBoard& board) {
  TDigitSets sets{};
  ToDigitSets(board, sets);
  return sets;
}

TBoard BoardOfSets(const TDigitSets& sets) {
  TBoard board;
  board.SetDigitSets(sets);
  return board;
}

TNarrowed Strings(const TBoard& board) {
  TNarrowed narrowed{board};
  ReduceStrings(narrowed.board);
  narrowed.possible = !IsContradictory(narrowed.board);
  return narrowed;
}

// The watched digit-set search's.
TNarrowed InSweepOrder(const TBoard& board) {
  TDigitBoard digits(SetsOf(board));
  digits.ReduceInSweepOrder();
  return {BoardOfSets(digits.Sets()), true, digits.Possible()};
}

// The unwatched search's, as it runs them.
TNarrowed Unordered(const TBoard& board) {
  TUnwatchedBoard level(SetsOf(board));
  // An early stop hands back an empty placeholder board with boardKept false, which tells
  // NarrowsTo not to compare it. Hidden singles are looked for only when elimination did not stop.
  if (!level.EliminateUnlessContradictory()) return {TBoard(), false, level.Possible()};
  level.FixHiddenSingles();
  return {BoardOfSets(level.Sets()), true, level.Possible()};
}

// The order matters: tests take entry 0 as the reference and as the one narrower for strings that
// are not digit sets.
constexpr TNarrower kNarrowers[] = {
    {"ReduceStrings", &AnyBoard, &Strings},
    {"DigitBoardInSweepOrder", &DigitSets, &InSweepOrder},
    {"UnwatchedBoard", &DigitSetsWithoutZero, &Unordered},
};

}  // namespace

std::span<const TNarrower> Narrowers() { return kNarrowers; }

}  // namespace nonagrid::test

namespace nonagrid::test {

bool NarrowsTo(const TNarrower& narrower, const TBoard& board, const TBoard& expected) {
  const TNarrowed got = narrower.narrow(board);
  const bool contradictory = IsContradictory(expected);
  EXPECT_EQ(got.possible, !contradictory)
      << narrower.name << " from" << testing::PrintToString(board);
  if (got.boardKept) {
    EXPECT_EQ(got.board, expected) << narrower.name << " from" << testing::PrintToString(board);
  } else {
    EXPECT_TRUE(contradictory) << narrower.name << " stopped on a board ReduceStrings completes"
                               << testing::PrintToString(board);
  }
  // EXPECT failures do not end the function, so the verdict is worked out again for callers that
  // stop at the first difference.
  return got.possible == !contradictory && (got.boardKept ? got.board == expected : contradictory);
}

}  // namespace nonagrid::test
