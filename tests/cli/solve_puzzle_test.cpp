// What nonagrid-solve prints for small searches, worked out by hand from the way the search
// proceeds: reduce and show; stop on a contradiction or a full board; otherwise colour the
// open cell with the fewest candidates red, and for each candidate show the board with it,
// descend, and after a failure turn the cell black and show the level's board as given.
#include "cli/solve_puzzle.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

std::string Show(const std::string& board) { return "show " + board + "\n"; }

TSolvedPuzzle SolveTraced(const TBoard& board) {
  return SolvePuzzle(board, TOutputOptions{true, true});
}

// The solved grid with an 8/6 rectangle over two boxes emptied: (2,1)=8, (7,1)=6, (2,2)=6,
// (7,2)=8. Reduction leaves "68" in all four cells; (2,1) comes first, its 6 is tried first,
// and the child's reduction completes the other grid of the pair.
TEST(SolvePuzzle, OneGuessThatSucceeds) {
  const std::string puzzle = WithCell(
      WithCell(WithCell(WithCell(kSolvedGrid, 2, 1, '.'), 7, 1, '.'), 2, 2, '.'), 7, 2, '.');
  const std::string guessed = WithCell(puzzle, 2, 1, '6');
  const std::string other = WithCell(
      WithCell(WithCell(WithCell(kSolvedGrid, 2, 1, '6'), 7, 1, '8'), 2, 2, '8'), 7, 2, '6');

  const TSolvedPuzzle result = SolveTraced(BoardFromGrid(puzzle));

  EXPECT_TRUE(result.solved);
  EXPECT_EQ(result.text, Show(puzzle) + "color 2 1 red\n" + Show(guessed) + Show(other) + other +
                             " solved steps=3 guesses=1\n");
}

// (1,1) holds "40" and (1,2) holds "09" (as pasted into the window); no fixed peer holds
// either 0, so reduction leaves both open. At (1,1) the 4 succeeds at once; at (1,2) the 0
// fails (a fixed 0 is a contradiction) and the 9 completes the grid.
TEST(SolvePuzzle, GuessesOnTwoLevelsWithAFailure) {
  const std::string open = WithCell(WithCell(kSolvedGrid, 1, 1, '.'), 1, 2, '.');
  const std::string first = WithCell(open, 1, 1, '4');
  const std::string wrong = WithCell(first, 1, 2, '0');
  const std::string solved(kSolvedGrid);

  const TSolvedPuzzle result = SolveTraced(With(BoardFromGrid(open), {{1, 1, "40"}, {1, 2, "09"}}));

  EXPECT_TRUE(result.solved);
  EXPECT_EQ(result.text, Show(open) + "color 1 1 red\n" + Show(first) + Show(first) +
                             "color 1 2 red\n" + Show(wrong) + Show(wrong) + "color 1 2 black\n" +
                             Show(first) + Show(solved) + Show(solved) + solved +
                             " solved steps=8 guesses=3\n");
}

// (1,1) holds "00": both digits fail, the cell is turned black after each, and the last
// board shown is the starting one.
TEST(SolvePuzzle, EveryGuessFails) {
  const std::string open = WithCell(kSolvedGrid, 1, 1, '.');
  const std::string zero = WithCell(kSolvedGrid, 1, 1, '0');

  const TSolvedPuzzle result = SolveTraced(With(BoardFromGrid(open), {{1, 1, "00"}}));

  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.text, Show(open) + "color 1 1 red\n" + Show(zero) + Show(zero) +
                             "color 1 1 black\n" + Show(open) + Show(zero) + Show(zero) +
                             "color 1 1 black\n" + Show(open) + "color 1 1 black\n" + open +
                             " unsolved steps=7 guesses=2\n");
}

struct TFilledCase {
  const char* name;
  std::string grid;
  bool solved;
};

class SolvePuzzleFilled : public ::testing::TestWithParam<TFilledCase> {};

// A full board is shown once and decided without any colour.
TEST_P(SolvePuzzleFilled, ShowsOnceWithoutColour) {
  const TFilledCase& test = GetParam();
  const TSolvedPuzzle result = SolveTraced(BoardFromGrid(test.grid));
  EXPECT_EQ(result.solved, test.solved);
  EXPECT_EQ(result.text, Show(test.grid) + test.grid + (test.solved ? " solved" : " unsolved") +
                             " steps=1 guesses=0\n");
}

// Plain solving, which counts where it can, decides a full board as the search does.
TEST_P(SolvePuzzleFilled, PlainSolvingDecidesItAsTheSearchDoes) {
  const TFilledCase& test = GetParam();
  for (const std::int64_t countLimit : {0, 2}) {
    TOutputOptions options;
    options.countLimit = countLimit;
    const TSolvedPuzzle result = SolvePuzzle(BoardFromGrid(test.grid), options);
    EXPECT_EQ(result.solved, test.solved);
    EXPECT_EQ(result.text.substr(0, result.text.find(' ')), test.grid);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolvePuzzleFilled,
    ::testing::Values(TFilledCase{"Valid", std::string(kSolvedGrid), true},
                      TFilledCase{"TwoFivesInARow", WithCell(kSolvedGrid, 1, 5, '5'), false},
                      TFilledCase{"FixedZero", WithCell(kSolvedGrid, 9, 9, '0'), false}),
    TCaseName());

struct TOptionsCase {
  const char* name;
  TOutputOptions options;
  bool traced;
  const char* suffix;
};

class SolvePuzzleOptions : public ::testing::TestWithParam<TOptionsCase> {};

TEST_P(SolvePuzzleOptions, AddTraceAndStatsOnlyWhenAsked) {
  const TOptionsCase& test = GetParam();
  const std::string open = WithCell(kSolvedGrid, 1, 1, '.');
  const TSolvedPuzzle result = SolvePuzzle(With(BoardFromGrid(open), {{1, 1, "00"}}), test.options);
  const std::string line = open + test.suffix;
  ASSERT_GE(result.text.size(), line.size());
  EXPECT_EQ(result.text.substr(result.text.size() - line.size()), line);
  EXPECT_EQ(result.text.size() > line.size(), test.traced);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SolvePuzzleOptions,
    ::testing::Values(TOptionsCase{"Plain", {false, false}, false, " unsolved\n"},
                      TOptionsCase{"Stats", {false, true}, false, " unsolved steps=7 guesses=2\n"},
                      TOptionsCase{"Trace", {true, false}, true, " unsolved\n"}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
