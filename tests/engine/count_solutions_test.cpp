#include "engine/count_solutions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/throwing_ticker.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// A completed grid and the first easy50 puzzle, which it solves.
const std::string kSolved =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
const std::string kEasy =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The plainest count there is: every empty cell in turn, every digit its peers allow.
std::int64_t BruteForceCount(std::string grid, std::int64_t limit) {
  const std::size_t open = grid.find('.');
  if (open == std::string::npos) return 1;
  const int r = static_cast<int>(open) / 9;
  const int c = static_cast<int>(open) % 9;
  std::int64_t found = 0;
  for (char digit = '1'; digit <= '9' && found < limit; ++digit) {
    bool allowed = true;
    for (int i = 0; i < 9 && allowed; ++i) {
      const int boxCell = (r / 3 * 3 + i / 3) * 9 + c / 3 * 3 + i % 3;
      allowed = grid[r * 9 + i] != digit && grid[i * 9 + c] != digit && grid[boxCell] != digit;
    }
    if (!allowed) continue;
    grid[open] = digit;
    found += BruteForceCount(grid, limit - found);
    grid[open] = '.';
  }
  return found;
}

// Two peers holding the same given: nothing to count, and the count above would search
// the whole board to find that out.
bool GivensClash(const std::string& grid) {
  for (int a = 0; a < 81; ++a) {
    for (int b = a + 1; b < 81; ++b) {
      const bool peers =
          a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
      if (peers && grid[a] != '.' && grid[a] == grid[b]) return true;
    }
  }
  return false;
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
  std::string puzzle;  // '.' an empty cell; givens that clash make it unsolvable
  std::int64_t limit;
  std::int64_t count;
};

class SolutionCount : public ::testing::TestWithParam<TCountCase> {};

TEST_P(SolutionCount, AgreesWithTheBruteForceCount) {
  const TCountCase& test = GetParam();
  EXPECT_EQ(CountSolutions(BoardFromPuzzle(test.puzzle), test.limit), test.count);
  EXPECT_EQ(GivensClash(test.puzzle) ? 0 : BruteForceCount(test.puzzle, test.limit), test.count);
}

std::string WithEmptied(std::string grid, std::initializer_list<int> cells) {
  for (const int cell : cells) grid[cell] = '.';
  return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionCount,
    ::testing::Values(
        TCountCase{"Complete", kSolved, 2, 1}, TCountCase{"Unique", kEasy, 2, 1},
        TCountCase{"UniqueHighLimit", kEasy, 1000, 1},
        // Rows 1 and 2 of kSolved hold 8 and 6 in columns 2 and 7 in crossed order: emptying
        // those 4 cells leaves 2 ways to fill them.
        TCountCase{"TwoWays", WithEmptied(kSolved, {1, 6, 10, 15}), 10, 2},
        TCountCase{"TwoWaysAtTheLimit", WithEmptied(kSolved, {1, 6, 10, 15}), 2, 2},
        TCountCase{"TwoWaysLimitOne", WithEmptied(kSolved, {1, 6, 10, 15}), 1, 1},
        TCountCase{"ManyWays", std::string(kSolved.substr(0, 27)) + std::string(54, '.'), 100, 100},
        TCountCase{"ClashingGivens", "11" + std::string(79, '.'), 2, 0},
        // Row 1 leaves its last cell only a 9, which its column holds already.
        TCountCase{"NoDigitLeft", "12345678.........9" + std::string(63, '.'), 2, 0}),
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
    EXPECT_EQ(CountSolutions(BoardFromPuzzle(puzzle), limit), BruteForceCount(puzzle, limit))
        << puzzle << " limit " << limit;
  }
}

// A cell fixed to 0, as a grid file can hold, has no digit: nothing completes the board.
TEST(SolutionCountOddCells, CellFixedToZeroHasNone) {
  EXPECT_EQ(CountSolutions(BoardFromGrid(std::string(kEasy).replace(0, 1, "0")), 2), 0);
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
  const TBoard puzzle = BoardFromPuzzle(kEasy);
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
