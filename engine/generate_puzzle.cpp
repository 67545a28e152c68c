// Cells are numbered row by row here (row * 9 + column, from 0), the order a grid is
// written in; the board is only made at the end, through CellIndex.
#include "engine/generate_puzzle.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/count_solutions.h"
#include "engine/digit_sets.h"

namespace nonagrid {
namespace {

constexpr int kSide = kBoardSide;
constexpr TDigitSet kEveryDigit = kDigitsOneToNine;
// Rounds of mending a symmetric puzzle before its grid is given up for another.
constexpr int kMendingRounds = 32;

// splitmix64: a small generator whose output is the same wherever 64-bit integers are.
class TRandom {
 public:
  TRandom(std::uint64_t seed, std::uint64_t index) : state_(Mix(Mix(seed) ^ index)) {}

  std::uint64_t Next() { return Mix(state_ += kGolden); }
  // Uniform in 0 .. count - 1: draws in the part of the range that count divides evenly,
  // so that no value comes up more often than another.
  int Below(int count) {
    const auto n = static_cast<std::uint64_t>(count);
    const std::uint64_t even = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t drawn = Next();
    while (drawn >= even) drawn = Next();
    return static_cast<int>(drawn % n);
  }
  // The first count items in a random order.
  template <class TItems>
  void Shuffle(TItems& items, std::size_t count) {
    for (std::size_t i = count; i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }
  }

 private:
  static constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
  static std::uint64_t Mix(std::uint64_t z) {
    z += kGolden;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

int Box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

// 0 for an empty cell, else the digit.
using TGrid = std::array<int, kCellCount>;

// A grid filled at random: each step fills the empty cell with the fewest digits left,
// trying them in a random order. Its own search, so that the grid depends on the random
// numbers alone and not on how any solver goes about it.
class TGridFiller {
 public:
  explicit TGridFiller(TRandom& random) : random_(random) {}

  TGrid Fill() {
    grid_.fill(0);
    used_.fill(0);
    FillFrom();
    return grid_;
  }

 private:
  TDigitSet Free(int cell) const {
    return static_cast<TDigitSet>(
        kEveryDigit & ~(used_[cell / kSide] | used_[kSide + cell % kSide] | used_[18 + Box(cell)]));
  }
  void Mark(int cell, int digit) {
    const auto bit = static_cast<TDigitSet>(1u << digit);
    for (const int unit : {cell / kSide, kSide + cell % kSide, 18 + Box(cell)}) {
      used_[static_cast<std::size_t>(unit)] ^= bit;
    }
    grid_[static_cast<std::size_t>(cell)] = grid_[static_cast<std::size_t>(cell)] ? 0 : digit;
  }
  bool FillFrom() {
    int best = -1;
    int fewest = kSide + 1;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (grid_[static_cast<std::size_t>(cell)] != 0) continue;
      const int count = kDigitCounts[Free(cell)];
      if (count < fewest) {
        best = cell;
        fewest = count;
      }
    }
    if (best < 0) return true;
    std::array<int, kSide> digits{};
    int count = 0;
    for (int digit = 1; digit <= kSide; ++digit) {
      if (Free(best) & (1u << digit)) digits[static_cast<std::size_t>(count++)] = digit;
    }
    random_.Shuffle(digits, static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      Mark(best, digits[static_cast<std::size_t>(i)]);
      if (FillFrom()) return true;
      Mark(best, digits[static_cast<std::size_t>(i)]);
    }
    return false;
  }

  TRandom& random_;
  TGrid grid_{};
  std::array<TDigitSet, 27> used_{};  // rows, columns, boxes
};

int Partner(int cell, TSymmetry symmetry) {
  const int row = cell / kSide;
  const int column = cell % kSide;
  switch (symmetry) {
    case TSymmetry::kRotational:
      return kCellCount - 1 - cell;
    case TSymmetry::kMirror:
      return row * kSide + kSide - 1 - column;
    case TSymmetry::kNone:
      break;
  }
  return cell;
}

// The cells emptied together: each cell with its partner, once.
std::vector<std::pair<int, int>> Orbits(TSymmetry symmetry) {
  std::vector<std::pair<int, int>> orbits;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int partner = Partner(cell, symmetry);
    if (partner >= cell) orbits.emplace_back(cell, partner);
  }
  return orbits;
}

// The puzzle on its way: the solution, and which of its cells are still given.
class TPuzzleCutter {
 public:
  explicit TPuzzleCutter(const TGrid& solution) : solution_(solution) {
    for (int cell = 0; cell < kCellCount; ++cell) SetGiven(cell, true);
  }

  // Empties the cells when no other grid agrees with the givens left, and says whether it
  // did. The cells stay given otherwise.
  bool TryEmpty(int first, int second) {
    SetGiven(first, second, false);
    if (StillUnique(first, second)) return true;
    SetGiven(first, second, true);
    return false;
  }
  // Whether emptying cell alone would keep one solution.
  bool Removable(int cell) {
    SetGiven(cell, false);
    const bool removable = StillUnique(cell, cell);
    SetGiven(cell, true);
    return removable;
  }
  bool Given(int cell) const { return given_[static_cast<std::size_t>(cell)]; }
  void SetGiven(int first, int second, bool given) {
    SetGiven(first, given);
    SetGiven(second, given);
  }
  // Whether a grid that keeps the givens left holds another digit in the cell.
  bool DiffersAt(int cell) const {
    TBoard board = Puzzle();
    board.SetDigitsAt(IndexOf(cell), static_cast<TDigitSet>(kEveryDigit & ~Digit(cell)));
    return CountSolutions(board, 1) > 0;
  }

  const TBoard& Puzzle() const { return puzzle_; }

 private:
  static int IndexOf(int cell) { return CellIndex(cell % kSide + 1, cell / kSide + 1); }
  TDigitSet Digit(int cell) const {
    return static_cast<TDigitSet>(1u << solution_[static_cast<std::size_t>(cell)]);
  }
  void SetGiven(int cell, bool given) {
    given_[static_cast<std::size_t>(cell)] = given;
    puzzle_.SetDigitsAt(IndexOf(cell), given ? Digit(cell) : kEveryDigit);
  }

  // The givens were unique before first and second were emptied; another solution now
  // differs in one of them, so it is either one whose first cell is not the solution's or
  // one that agrees there and differs in the second.
  bool StillUnique(int first, int second) {
    if (Forced(first) && Forced(second)) return true;
    TBoard board = Puzzle();
    board.SetDigitsAt(IndexOf(first), static_cast<TDigitSet>(kEveryDigit & ~Digit(first)));
    if (CountSolutions(board, 1) > 0) return false;
    if (second == first) return true;
    board.SetDigitsAt(IndexOf(first), Digit(first));
    board.SetDigitsAt(IndexOf(second), static_cast<TDigitSet>(kEveryDigit & ~Digit(second)));
    return CountSolutions(board, 1) == 0;
  }
  // Whether the givens in the cell's row, column and box leave it only its own digit:
  // then no grid that keeps them differs there, and nothing needs counting.
  bool Forced(int cell) const {
    TDigitSet seen = 0;
    const int row = cell / kSide;
    const int column = cell % kSide;
    const int corner = row / 3 * 27 + column / 3 * 3;
    for (int i = 0; i < kSide; ++i) {
      for (const int peer : {row * kSide + i, i * kSide + column, corner + i / 3 * kSide + i % 3}) {
        if (peer != cell && Given(peer)) seen |= Digit(peer);
      }
    }
    return (seen | Digit(cell)) == kEveryDigit;
  }

  TGrid solution_;
  std::array<bool, kCellCount> given_{};
  TBoard puzzle_;  // the givens as a board, kept in step with given_
};

// Empties the cells in a new random order, each pair for good when it can go. A pair kept
// once stays needed: emptying more cells never takes a solution away.
void EmptyAll(TPuzzleCutter& cutter, std::vector<std::pair<int, int>>& orbits, TRandom& random) {
  random.Shuffle(orbits, orbits.size());
  for (const auto& [first, second] : orbits) {
    if (cutter.Given(first)) cutter.TryEmpty(first, second);
  }
}

// A kept pair one of whose cells could go alone, or none.
std::optional<std::pair<int, int>> SpareHalf(TPuzzleCutter& cutter,
                                             const std::vector<std::pair<int, int>>& orbits) {
  for (const auto& [first, second] : orbits) {
    if (first == second || !cutter.Given(first)) continue;
    if (cutter.Removable(first) || cutter.Removable(second)) return std::make_pair(first, second);
  }
  return std::nullopt;
}

// Empties the kept pair anyway, and gives back emptied pairs, each at a cell where another
// solution differs, until there is one solution again. Any other solution differs in the
// pair, since the givens had one before; a cell where none differs never will, as giving
// back only takes solutions away, so the cells are looked at once each, in random order.
bool Mend(TPuzzleCutter& cutter, std::pair<int, int> spare, TRandom& random, TSymmetry symmetry) {
  const int first = spare.first;
  const int second = spare.second;
  cutter.SetGiven(first, second, false);
  std::array<int, kCellCount> cells{};
  for (int cell = 0; cell < kCellCount; ++cell) cells[static_cast<std::size_t>(cell)] = cell;
  random.Shuffle(cells, cells.size());
  std::size_t next = 0;
  while (cutter.DiffersAt(first) || cutter.DiffersAt(second)) {
    const auto passedOver = [&](int cell) {
      return cell == first || cell == second || cutter.Given(cell) || !cutter.DiffersAt(cell);
    };
    while (next < cells.size() && passedOver(cells[next])) ++next;
    if (next == cells.size()) return false;
    cutter.SetGiven(cells[next], Partner(cells[next], symmetry), true);
  }
  return true;
}

// One grid's puzzle: false when its pattern would keep a given that could go on its own.
// With a symmetry most first passes leave such a pair; trading it for pairs given back and
// cutting again mends most of them in a few rounds, at far less than a new grid costs.
bool Cut(TPuzzleCutter& cutter, TRandom& random, TSymmetry symmetry) {
  std::vector<std::pair<int, int>> orbits = Orbits(symmetry);
  EmptyAll(cutter, orbits, random);
  if (symmetry == TSymmetry::kNone) return true;
  for (int round = 0; round < kMendingRounds; ++round) {
    const std::optional<std::pair<int, int>> spare = SpareHalf(cutter, orbits);
    if (!spare) return true;
    if (!Mend(cutter, *spare, random, symmetry)) return false;
    EmptyAll(cutter, orbits, random);
  }
  return false;
}

}  // namespace

std::optional<TSymmetry> SymmetryNamed(std::string_view name) {
  if (name == "none") return TSymmetry::kNone;
  if (name == "rotational") return TSymmetry::kRotational;
  if (name == "mirror") return TSymmetry::kMirror;
  return std::nullopt;
}

TBoard GeneratePuzzle(std::uint64_t seed, std::uint64_t index, TSymmetry symmetry) {
  TRandom random(seed, index);
  for (;;) {
    TGridFiller filler(random);
    TPuzzleCutter cutter(filler.Fill());
    if (Cut(cutter, random, symmetry)) return cutter.Puzzle();
  }
}

}  // namespace nonagrid
