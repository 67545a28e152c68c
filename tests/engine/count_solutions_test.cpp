#include "engine/count_solutions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/digit_sets.h"
#include "engine/engine.h"
#include "engine/unwatched_count.h"
#include "tests/engine/brute_force_count.h"
#include "tests/engine/throwing_ticker.h"
#include "tests/support/case_name.h"
#include "tests/support/random_boards.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// A completed grid: the solution of the first easy50 puzzle (kEasyDots).
const std::string kSolved =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// The count of the counter the companion ran before, on the same sets.
std::int64_t UnwatchedCount(const TBoard& board, std::int64_t limit) {
  TDigitSets sets;
  return CountableSets(board, sets) ? CountUnwatched(sets, limit, nullptr, nullptr) : 0;
}

// Every cell of the first solution holds one of its candidates, and the grid is complete.
void ExpectFirstSolutionFits(const TBoard& board, std::int64_t limit) {
  TBoard first;
  if (CountSolutions(board, limit, &first) == 0) return;
  EXPECT_TRUE(IsValidSolution(first)) << GridText(first);
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_NE(board.At(index).find(first.At(index)), std::string_view::npos) << index;
  }
}

// kSolved with the cells not in keep emptied.
std::string Keeping(const std::array<bool, 81>& keep) {
  std::string grid = kSolved;
  for (int i = 0; i < 81; ++i) {
    if (!keep[i]) grid[i] = '.';
  }
  return grid;
}

struct TCountCase {
  const char* name;
  // A grid in BoardFromGrid's notation: '.' an empty cell, "[...]" a cell of those
  // candidates, "[]" an emptied one; givens that clash make it unsolvable.
  std::string grid;
  std::int64_t limit;
  std::int64_t count;
};

void PrintTo(const TCountCase& test, std::ostream* out) { *out << test.name; }

class SolutionCount : public ::testing::TestWithParam<TCountCase> {};

TEST_P(SolutionCount, AgreesWithTheEarlierCounterAndTheBruteForceCount) {
  const TCountCase& test = GetParam();
  const TBoard board = BoardFromGrid(test.grid);
  EXPECT_EQ(CountSolutions(board, test.limit), test.count);
  EXPECT_EQ(UnwatchedCount(board, test.limit), test.count);
  EXPECT_EQ(BruteForceCount(board, test.limit), test.count);
  ExpectFirstSolutionFits(board, test.limit);
}

std::string WithEmptied(std::string grid, std::initializer_list<int> cells) {
  for (const int cell : cells) grid[cell] = '.';
  return grid;
}

// grid with the character at cell holding text instead; the cells after it move on.
std::string WithCell(const std::string& grid, int cell, const std::string& text) {
  return grid.substr(0, cell) + text + grid.substr(cell + 1);
}

const std::string kTwoWays = WithEmptied(kSolved, {1, 6, 10, 15});

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionCount,
    ::testing::Values(
        TCountCase{"Complete", kSolved, 2, 1}, TCountCase{"Unique", kEasyDots, 2, 1},
        TCountCase{"UniqueHighLimit", kEasyDots, 1000, 1},
        // Rows 1 and 2 of kSolved hold 8 and 6 in columns 2 and 7 in crossed order: emptying
        // those 4 cells leaves 2 ways to fill them.
        TCountCase{"TwoWays", kTwoWays, 10, 2}, TCountCase{"TwoWaysAtTheLimit", kTwoWays, 2, 2},
        TCountCase{"TwoWaysLimitOne", kTwoWays, 1, 1},
        TCountCase{"ManyWays", std::string(kSolved.substr(0, 27)) + std::string(54, '.'), 100, 100},
        TCountCase{"ClashingGivens", "11" + std::string(79, '.'), 2, 0},
        // kEasyDots holds a 3 in row 1, column 3.
        TCountCase{"ClashingGivensInAColumn", WithCell(kEasyDots, 38, "3"), 2, 0},
        TCountCase{"ClashingGivensInABox", WithCell(kEasyDots, 19, "3"), 2, 0},
        TCountCase{"CompleteWithAClash", WithCell(kSolved, 0, "9"), 2, 0},
        // Row 1 leaves its last cell only a 9, which its column holds already.
        TCountCase{"NoDigitLeft", "12345678.........9" + std::string(63, '.'), 2, 0},
        // Rows 2 and 3 hold a 1 outside box 1, and columns 2 and 3 one below it: the box's
        // only place for a 1 is its top left cell, which holds a 2.
        TCountCase{"NoPlaceForADigitInABox",
                   "2........"
                   "...1....."
                   "......1.."
                   ".1......." +
                       std::string(18, '.') + "..1......" + std::string(18, '.'),
                   2, 0},
        TCountCase{"EmptiedCell", WithCell(kEasyDots, 0, "[]"), 2, 0},
        TCountCase{"EmptiedCellOfASolvedGrid", WithCell(kSolved, 40, "[]"), 2, 0},
        TCountCase{"NarrowedToTheSolution", WithCell(kTwoWays, 1, "[18]"), 10, 1},
        TCountCase{"NarrowedAwayFromEverySolution", WithCell(kTwoWays, 1, "[1]"), 10, 0},
        // Only the digits 1-9 of a cell count, in whatever order and company.
        TCountCase{"CandidatesOutOfOrder", WithCell(kTwoWays, 1, "[86]"), 10, 2},
        TCountCase{"ZeroBesideADigit", WithCell(kTwoWays, 1, "[08]"), 10, 1},
        TCountCase{"LetterBesideADigit", WithCell(kTwoWays, 1, "[x8]"), 10, 1},
        TCountCase{"CellFixedToALetter", WithCell(kTwoWays, 1, "x"), 10, 0},
        TCountCase{"NarrowedCellsOfTwoWays", WithCell(WithCell(kTwoWays, 6, "[368]"), 1, "[68]"),
                   10, 2}),
    TCaseName());

// Puzzles made by emptying random cells of a completed grid, from nearly full to 55 empty,
// have one, several or very many solutions; the counts agree up to the limit.
TEST(SolutionCountRandom, AgreesWithTheBruteForceCount) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 300; ++round) {
    std::array<bool, 81> keep{};
    const int kept = 26 + round % 55;
    for (int i = 0; i < 81; ++i) keep[i] = i < kept;
    std::shuffle(keep.begin(), keep.end(), random);
    const std::string puzzle = Keeping(keep);
    const std::int64_t limit = 1 + round % 7;
    const TBoard board = BoardFromPuzzle(puzzle);
    const std::int64_t count = BruteForceCount(board, limit);
    EXPECT_EQ(CountSolutions(board, limit), count) << puzzle << " limit " << limit;
    EXPECT_EQ(UnwatchedCount(board, limit), count) << puzzle << " limit " << limit;
  }
}

class SolutionCountOnRandomBoards : public ::testing::TestWithParam<TRandomBoardsCase> {};

TEST_P(SolutionCountOnRandomBoards, AgreesWithTheEarlierCounterAndTheBruteForceCount) {
  TRandomBoards boards(GetParam().seed);
  for (int i = 0; i < GetParam().count; ++i) {
    const TBoard board = GetParam().board(boards, i);
    const std::int64_t limit = 1 + i % 4;
    const std::int64_t count = BruteForceCount(board, limit);
    ASSERT_EQ(CountSolutions(board, limit), count) << GridText(board) << "limit " << limit;
    ASSERT_EQ(UnwatchedCount(board, limit), count) << GridText(board) << "limit " << limit;
    ExpectFirstSolutionFits(board, limit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolutionCountOnRandomBoards,
    ::testing::Values(
        // One given changed: a clash, or givens that no grid completes.
        TRandomBoardsCase{"GridsWithAWrongGiven", 5, 300,
                          [](TRandomBoards& boards, int i) {
                            return boards.WithAWrongGiven(20 + static_cast<unsigned>(i) % 30);
                          }},
        // Candidates already narrowed, some cells fixed wrongly or emptied.
        TRandomBoardsCase{"NarrowedGrids", 6, 200,
                          [](TRandomBoards& boards, int) { return boards.Narrowed(); }},
        // Narrowed with 0 beside the digits of some cells, which the count passes over.
        TRandomBoardsCase{"NarrowedWithZeros", 7, 200,
                          [](TRandomBoards& boards, int) { return boards.NarrowedWithZeros(); }},
        // Digit sets of any size, 0 included.
        TRandomBoardsCase{"AnyDigitSets", 8, 1000,
                          [](TRandomBoards& boards, int) { return boards.AnyDigitSets(); }}),
    TCaseName());

// A cell fixed to 0, as a grid file can hold, has no digit: nothing completes the board.
TEST(SolutionCountOddCells, CellFixedToZeroHasNone) {
  EXPECT_EQ(CountSolutions(BoardFromGrid(std::string(kEasyDots).replace(0, 1, "0")), 2), 0);
}

class TLastBoard final : public TSolveView {
 public:
  void ShowBoard(const TBoard& board) override { last = board; }
  void SetCellColor(int, int, TColor) override {}
  TBoard last;
};

// The first solution found completes the puzzle; with one solution it is the board the
// search ends on.
TEST(SolutionCountFirst, IsTheSearchsSolutionWhenUnique) {
  const TBoard puzzle = BoardFromPuzzle(kEasyDots);
  TBoard first;
  ASSERT_EQ(CountSolutions(puzzle, 2, &first), 1);
  TLastBoard view;
  ASSERT_TRUE(Solve(puzzle, view));
  EXPECT_EQ(first, view.last);
  EXPECT_TRUE(IsValidSolution(first));
  EXPECT_TRUE(KeepsGivens(first, puzzle));
}

// The ticker is how the companion stops a count under way.
TEST(SolutionCountTicker, EndsTheCountWhenItThrows) {
  TThrowingTicker ticker(3);
  EXPECT_THROW(CountSolutions(BoardOf(kAllDigits), 1000, nullptr, &ticker), TStop);
  EXPECT_EQ(ticker.ticks, 3);
}

}  // namespace
}  // namespace nonagrid::test
