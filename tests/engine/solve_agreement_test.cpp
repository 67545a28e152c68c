// Solve runs its own search over digit sets; on every board it must make exactly the calls,
// with the same boards and colours in the same order, that the literal search makes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "tests/engine/call_log.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/engine/random_boards.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Reports the first call on which the two searches differ; false then, so that loops stop.
bool SameSearch(const TBoard& start) {
  TCallLog fast;
  TCallLog literal;
  const bool fastSolved = Solve(start, fast);
  const bool literalSolved = SolveStepByStep(start, literal);
  const std::vector<TViewCall>& got = fast.Calls();
  const std::vector<TViewCall>& expected = literal.Calls();
  const std::size_t common = std::min(got.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (got[i] != expected[i]) {
      ADD_FAILURE() << "call " << i << " differs.\nLiteral: " << testing::PrintToString(expected[i])
                    << "\nFast: " << testing::PrintToString(got[i]) << "\nStarting from"
                    << testing::PrintToString(start);
      return false;
    }
  }
  EXPECT_EQ(got.size(), expected.size()) << "from" << testing::PrintToString(start);
  EXPECT_EQ(fastSolved, literalSolved) << "from" << testing::PrintToString(start);
  return got.size() == expected.size() && fastSolved == literalSolved;
}

struct TRandomSearches {
  std::string name;
  unsigned seed;
  int count;
  std::function<TBoard(TRandomBoards&, int)> board;  // the i-th board
};

void PrintTo(const TRandomSearches& searches, std::ostream* out) { *out << searches.name; }

class SolveAgreement : public testing::TestWithParam<TRandomSearches> {};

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
        TRandomSearches{"PartlyFilledGrids", 11, 300,
                        [](TRandomBoards& boards, int i) {
                          return boards.PartlyFilled(40 + static_cast<unsigned>(i) % 60);
                        }},
        // The same with one given wrong: clashes and searches that fail.
        TRandomSearches{"GridsWithAWrongGiven", 12, 300,
                        [](TRandomBoards& boards, int i) {
                          return boards.WithAWrongGiven(40 + static_cast<unsigned>(i) % 50);
                        }},
        // Candidates already narrowed, some cells fixed wrongly or emptied.
        TRandomSearches{"NarrowedGrids", 13, 300,
                        [](TRandomBoards& boards, int) { return boards.Narrowed(); }},
        // Digit sets of any size, 0 included.
        TRandomSearches{"AnyDigitSets", 14, 300,
                        [](TRandomBoards& boards, int) { return boards.AnyDigitSets(); }}),
    [](const testing::TestParamInfo<TRandomSearches>& param_info) {
      return param_info.param.name;
    });

class SolveAgreementOnPuzzles : public testing::TestWithParam<TFixturePuzzle> {};

TEST_P(SolveAgreementOnPuzzles, EveryCall) { SameSearch(BoardFromPuzzle(GetParam().line)); }

INSTANTIATE_TEST_SUITE_P(Puzzles, SolveAgreementOnPuzzles, testing::ValuesIn(FixturePuzzles()),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
