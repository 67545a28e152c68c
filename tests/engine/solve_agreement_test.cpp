// Solve runs the digit-set search on boards of digit sets; on every board it must make
// exactly the calls, with the same boards and colours in the same order, that the string
// search makes.
// SolveUnwatched must report what those calls add up to.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "engine/string_search.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/engine/throwing_ticker.h"
#include "tests/support/call_log.h"
#include "tests/support/case_name.h"
#include "tests/support/random_boards.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

class TTickCount final : public TSearchTicker {
 public:
  void Tick() override { ++ticks; }
  std::int64_t ticks = 0;
};

// The outcome SolveUnwatched reports, against the calls the string search made.
bool SameOutcome(const TBoard& start, const TCallLog& strings, bool stringsSolved) {
  TTickCount ticker;
  const TSearchOutcome outcome = SolveUnwatched(start, ticker);
  TSearchTally tally;
  for (const TViewCall& call : strings.Calls()) {
    if (call.kind == TViewCall::TKind::kShow) {
      tally.Shown();
    } else {
      tally.Coloured(call.colour);
    }
  }
  const std::int64_t shows = strings.ShowCount();
  EXPECT_EQ(outcome.solved, stringsSolved) << "from" << testing::PrintToString(start);
  EXPECT_EQ(outcome.boards, shows) << "from" << testing::PrintToString(start);
  EXPECT_EQ(ticker.ticks, shows) << "from" << testing::PrintToString(start);
  EXPECT_EQ(outcome.guesses, tally.Guesses()) << "from" << testing::PrintToString(start);
  EXPECT_EQ(outcome.lastBoard, strings.LastShown()) << "from" << testing::PrintToString(start);
  return outcome.solved == stringsSolved && outcome.boards == shows &&
         outcome.guesses == tally.Guesses() && outcome.lastBoard == strings.LastShown();
}

// Reports the first call on which the two searches differ; false then, so that loops stop.
bool SameSearch(const TBoard& start) {
  TCallLog digitSets;
  TCallLog strings;
  const bool digitSetsSolved = Solve(start, digitSets);
  const bool stringsSolved = SolveStrings(start, strings);
  const std::vector<TViewCall>& got = digitSets.Calls();
  const std::vector<TViewCall>& expected = strings.Calls();
  const std::size_t common = std::min(got.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (got[i] != expected[i]) {
      ADD_FAILURE() << "call " << i << " differs.\nStrings: " << testing::PrintToString(expected[i])
                    << "\nDigit sets: " << testing::PrintToString(got[i]) << "\nStarting from"
                    << testing::PrintToString(start);
      return false;
    }
  }
  EXPECT_EQ(got.size(), expected.size()) << "from" << testing::PrintToString(start);
  EXPECT_EQ(digitSetsSolved, stringsSolved) << "from" << testing::PrintToString(start);
  return got.size() == expected.size() && digitSetsSolved == stringsSolved &&
         SameOutcome(start, strings, stringsSolved);
}

class SolveAgreement : public testing::TestWithParam<TRandomBoardsCase> {};

TEST_P(SolveAgreement, OnRandomBoards) {
  TRandomBoards boards(GetParam().seed);
  for (int i = 0; i < GetParam().count; ++i) {
    if (!SameSearch(GetParam().board(boards, i))) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolveAgreement,
    testing::Values(
        // Givens of one solution, from nearly full grids to nearly empty ones.
        TRandomBoardsCase{"PartlyFilledGrids", 11, 300,
                          [](TRandomBoards& boards, int i) {
                            return boards.PartlyFilled(40 + static_cast<unsigned>(i) % 60);
                          }},
        // The same with one given wrong: clashes and searches that fail.
        TRandomBoardsCase{"GridsWithAWrongGiven", 12, 300,
                          [](TRandomBoards& boards, int i) {
                            return boards.WithAWrongGiven(40 + static_cast<unsigned>(i) % 50);
                          }},
        // Candidates already narrowed, some cells fixed wrongly or emptied.
        TRandomBoardsCase{"NarrowedGrids", 13, 300,
                          [](TRandomBoards& boards, int) { return boards.Narrowed(); }},
        // Narrowed with 0 in some cells, none emptied.
        TRandomBoardsCase{"NarrowedWithZeros", 16, 300,
                          [](TRandomBoards& boards, int) { return boards.NarrowedWithZeros(); }},
        // Digit sets of any size, 0 included.
        TRandomBoardsCase{"AnyDigitSets", 14, 300,
                          [](TRandomBoards& boards, int) { return boards.AnyDigitSets(); }},
        // Strings of any characters, which only the string search takes.
        TRandomBoardsCase{"AnyStrings", 15, 100,
                          [](TRandomBoards& boards, int) { return boards.AnyStrings(); }}),
    TCaseName());

class SolveAgreementOnPuzzles : public testing::TestWithParam<TFixturePuzzle> {};

TEST_P(SolveAgreementOnPuzzles, EveryCall) { SameSearch(BoardFromPuzzle(GetParam().line)); }

// The ticker is how the companion stops a search under way.
TEST(SolveUnwatched, EndsWhenTheTickerThrows) {
  TThrowingTicker ticker(5);
  EXPECT_THROW(SolveUnwatched(BoardOf(kAllDigits), ticker), TStop);
  EXPECT_EQ(ticker.ticks, 5);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolveAgreementOnPuzzles, testing::ValuesIn(FixturePuzzles()),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
