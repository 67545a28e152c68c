/*
 * Checks generated puzzles by their properties: exactly one solution, no given that can be left
 * out, and givens laid out in the requested symmetry. Boards are flattened to 81 digits, and a
 * separate backtracking counter decides how many solutions they have, so an error in the engine's
 * own counting cannot hide itself. Further tests pin down that seed, number and symmetry fix the
 * puzzle.
 */
#include "engine/generate_puzzle.h"

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// A grid as 81 digits row by row, 0 an empty cell.
using TDigitCells = std::array<int, 81>;

// Only a cell with exactly one character counts as a given; an open or emptied cell becomes 0. The
// character is taken to be a digit.
TDigitCells CellsOf(const TBoard& board) {
  TDigitCells cells{};
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const std::string_view cell = board.Cell(c, r);
      cells[static_cast<std::size_t>((r - 1) * 9 + c - 1)] = cell.size() == 1 ? cell[0] - '0' : 0;
    }
  }
  return cells;
}

// A counter of the test's own, apart from the engine's: the empty cell with the fewest
// digits its row, column and box allow, each of them in turn.
class TCounter {
 public:
  // Enters the givens in the used masks. They must not clash: Flip toggles, so a digit entered
  // twice in one unit would look free again.
  explicit TCounter(const TDigitCells& cells) : cells_(cells) {
    for (int at = 0; at < 81; ++at) {
      if (cells_[Cell(at)] != 0) Flip(at, cells_[Cell(at)]);
    }
  }
  // Returns at most limit, which must be at least 1, since a full grid gives 1 without looking at
  // it. A cell with no free digit has a count of 0 and is picked first, so a dead end returns 0 at
  // once. The cells and masks are as before when it returns.
  std::int64_t Count(std::int64_t limit) {
    int best = -1;
    int fewest = 10;
    for (int at = 0; at < 81; ++at) {
      if (cells_[Cell(at)] == 0 && std::popcount(Free(at)) < fewest) {
        best = at;
        fewest = std::popcount(Free(at));
      }
    }
    if (best < 0) return 1;
    std::int64_t found = 0;
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
      if ((Free(best) & (1u << digit)) == 0) continue;
      cells_[Cell(best)] = digit;
      Flip(best, digit);
      // The recursive call gets only what is left of the limit, so the sum cannot pass it.
      found += Count(limit - found);
      // The same toggle takes the digit out again; without it the next digit would be tried
      // against stale masks.
      Flip(best, digit);
      cells_[Cell(best)] = 0;
    }
    return found;
  }

 private:
  static std::size_t Cell(int at) { return static_cast<std::size_t>(at); }
  // Units share one index range: rows 0-8, columns 9-17, boxes 18-26. Cell 33 is in row 3 and
  // column 6, so it gives 3, 15 and 18 + 3 + 2 = 23.
  static std::array<int, 3> UnitsOf(int at) {
    return {at / 9, 9 + at % 9, 18 + at / 27 * 3 + at % 9 / 3};
  }
  // The mask 0x3fe has bits 1 to 9 set, one for each digit; bit 0 stays clear because 0 marks an
  // empty cell.
  unsigned Free(int at) const {
    unsigned used = 0;
    for (const int unit : UnitsOf(at)) used |= used_[static_cast<std::size_t>(unit)];
    return 0x3feu & ~used;
  }
  void Flip(int at, int digit) {
    for (const int unit : UnitsOf(at)) used_[static_cast<std::size_t>(unit)] ^= 1u << digit;
  }

  TDigitCells cells_;
  std::array<unsigned, 27> used_{};
};

// Up to 2: whether there is one solution, none or several.
std::int64_t CountOf(const TDigitCells& cells) { return TCounter(cells).Count(2); }

// The cell that the symmetry pairs with at, row by row from 0.
int Partner(int at, TSymmetry symmetry) {
  // For cell 10, in row 1 and column 1, the half turn gives 70 and the mirror gives 9 + 8 - 1 =
  // 16, the same row from the other side. Without symmetry a cell is its own partner, so the
  // symmetry test holds trivially.
  switch (symmetry) {
    case TSymmetry::kRotational:
      return 80 - at;
    case TSymmetry::kMirror:
      return at / 9 * 9 + 8 - at % 9;
    case TSymmetry::kNone:
      break;
  }
  return at;
}

std::string Line(const TDigitCells& cells) {
  std::string line;
  for (const int digit : cells) line += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return line;
}

struct TSymmetryCase {
  const char* name;
  TSymmetry symmetry;
  int puzzles;
};

// So that the test's listing names the case rather than its bytes.
void PrintTo(const TSymmetryCase& test, std::ostream* out) { *out << test.name; }

class GeneratedPuzzles : public ::testing::TestWithParam<TSymmetryCase> {};

TEST_P(GeneratedPuzzles, HaveOneSolutionAndNoGivenToSpare) {
  for (int index = 0; index < GetParam().puzzles; ++index) {
    const TDigitCells puzzle =
        CellsOf(GeneratePuzzle(7, static_cast<std::uint64_t>(index), GetParam().symmetry));
    ASSERT_EQ(CountOf(puzzle), 1) << Line(puzzle);
    for (std::size_t at = 0; at < puzzle.size(); ++at) {
      if (puzzle[at] == 0) continue;
      TDigitCells fewer = puzzle;
      fewer[at] = 0;
      // Taking a given away keeps the original solution, so the count cannot fall below 1; 2 is
      // the counter's limit and means at least one more solution. Givens are removed singly even
      // in symmetric puzzles, so neither one of a pair may be spare.
      EXPECT_EQ(CountOf(fewer), 2) << Line(puzzle) << " without the given at " << at;
    }
  }
}

TEST_P(GeneratedPuzzles, KeepTheSymmetryOfTheirGivens) {
  for (int index = 0; index < GetParam().puzzles; ++index) {
    const TDigitCells puzzle =
        CellsOf(GeneratePuzzle(11, static_cast<std::uint64_t>(index), GetParam().symmetry));
    for (int at = 0; at < 81; ++at) {
      // Only whether the two cells are filled is compared, as paired givens may hold different
      // digits.
      EXPECT_EQ(puzzle[static_cast<std::size_t>(at)] == 0,
                puzzle[static_cast<std::size_t>(Partner(at, GetParam().symmetry))] == 0)
          << Line(puzzle) << " at " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Symmetries, GeneratedPuzzles,
                         ::testing::Values(TSymmetryCase{"WithoutSymmetry", TSymmetry::kNone, 40},
                                           TSymmetryCase{"TurnedHalfway", TSymmetry::kRotational,
                                                         6},
                                           TSymmetryCase{"Mirrored", TSymmetry::kMirror, 6}),
                         TCaseName());

TEST(GeneratedPuzzle, IsTheSameForTheSameSeedAndNumber) {
  for (const TSymmetry symmetry : {TSymmetry::kNone, TSymmetry::kRotational}) {
    EXPECT_EQ(GeneratePuzzle(3, 5, symmetry), GeneratePuzzle(3, 5, symmetry));
  }
}

// The set drops repeats, so 3 seeds with 10 numbers each leave 30 lines only if all the puzzles
// differ.
TEST(GeneratedPuzzle, DiffersFromNumberToNumberAndSeedToSeed) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 0; seed < 3; ++seed) {
    for (std::uint64_t index = 0; index < 10; ++index) {
      seen.insert(Line(CellsOf(GeneratePuzzle(seed, index, TSymmetry::kNone))));
    }
  }
  EXPECT_EQ(seen.size(), 30u);
}

// The series is the program's own arithmetic: a change to it changes every user's seeds,
// and a platform whose integers or library differ would show here.
TEST(GeneratedPuzzle, OfAKnownSeedStaysTheSame) {
  EXPECT_EQ(Line(CellsOf(GeneratePuzzle(1, 0, TSymmetry::kNone))),
            "...62.8.........24.9..5...78....7...6.2.4.37....8.......5.7.13...7..1...9..4.....");
}

TEST(SymmetryName, NamesEachPattern) {
  EXPECT_EQ(SymmetryNamed("none"), TSymmetry::kNone);
  EXPECT_EQ(SymmetryNamed("rotational"), TSymmetry::kRotational);
  EXPECT_EQ(SymmetryNamed("mirror"), TSymmetry::kMirror);
  // Names match by exact case, and an unknown one gives no value instead of falling back to kNone.
  EXPECT_EQ(SymmetryNamed("Mirror"), std::nullopt);
}

}  // namespace
}  // namespace nonagrid::test
