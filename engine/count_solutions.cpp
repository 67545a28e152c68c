// A search of its own, made for counting: it narrows by lone candidates of a cell and lone
// places of a digit in a unit, and guesses on the open cell with the fewest candidates.
#include "engine/count_solutions.h"

#include <array>
#include <bit>
#include <string_view>

#include "engine/choose_cell.h"
#include "engine/digit_sets.h"
#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

constexpr TDigitSet kAllDigitSet = 0x3FE;  // the digits 1-9

using TGrid = TDigitSets;

bool IsSingle(TDigitSet mask) { return IsFixed(mask); }

// The candidates 1-9 of a cell; none for a cell fixed to anything else.
TDigitSet MaskOf(std::string_view cell) {
  TDigitSet mask = 0;
  for (const char ch : cell) {
    if (ch >= '1' && ch <= '9') {
      mask = static_cast<TDigitSet>(mask | (1u << (ch - '0')));
    } else if (cell.size() == 1) {
      return 0;
    }
  }
  return mask;
}

class TSingles {
 public:
  void Push(int index) { cells_[size_++] = static_cast<std::uint8_t>(index); }
  bool Empty() const { return size_ == 0; }
  int Pop() { return cells_[--size_]; }

 private:
  // A cell becomes single once, so it is pushed once.
  std::array<std::uint8_t, kCellCount> cells_{};
  int size_ = 0;
};

// Takes the digit of each cell in singles out of its peers, following every cell that is
// left with one candidate; false when a cell is left with none.
bool Eliminate(TGrid& grid, TSingles& singles) {
  while (!singles.Empty()) {
    const int index = singles.Pop();
    const TDigitSet digit = grid[index];
    for (int k = 0; k < kDistinctPeerCount; ++k) {
      TDigitSet& peer = grid[kPeerIndex[index][k]];
      if ((peer & digit) == 0) continue;
      peer = static_cast<TDigitSet>(peer & ~digit);
      if (peer == 0) return false;
      if (IsSingle(peer)) singles.Push(kPeerIndex[index][k]);
    }
  }
  return true;
}

// Fixes every digit that has one place left in a unit, until none is left; false on a
// contradiction, a digit with no place in a unit included.
bool Narrow(TGrid& grid, TSingles& singles) {
  for (bool changed = true; changed;) {
    if (!Eliminate(grid, singles)) return false;
    changed = false;
    for (const auto& unit : kUnits.cells) {
      TDigitSet once = 0;
      TDigitSet twice = 0;
      for (const std::uint8_t index : unit) {
        twice = static_cast<TDigitSet>(twice | (once & grid[index]));
        once = static_cast<TDigitSet>(once | grid[index]);
      }
      if (once != kAllDigitSet) return false;
      for (TDigitSet lone = static_cast<TDigitSet>(once & ~twice); lone != 0; lone &= lone - 1) {
        const auto digit = static_cast<TDigitSet>(lone & -lone);
        for (const std::uint8_t index : unit) {
          if ((grid[index] & digit) != 0) {
            if (grid[index] != digit) {
              grid[index] = digit;
              singles.Push(index);
              changed = true;
            }
            break;
          }
        }
      }
      if (changed && !Eliminate(grid, singles)) return false;
    }
  }
  return true;
}

// The board of a complete grid.
void StoreGrid(const TGrid& grid, TBoard& board) { board.SetDigitSets(grid); }

// grid has been narrowed; adds its solutions to found, stopping at limit.
void CountFrom(const TGrid& grid, std::int64_t limit, std::int64_t& found, TBoard* first) {
  const int index = ChooseIndex(grid);
  if (index < 0) {
    if (found++ == 0 && first != nullptr) StoreGrid(grid, *first);
    return;
  }
  for (TDigitSet left = grid[index]; left != 0 && found < limit; left &= left - 1) {
    TGrid guess = grid;
    guess[index] = static_cast<TDigitSet>(left & -left);
    TSingles singles;
    singles.Push(index);
    if (Narrow(guess, singles)) CountFrom(guess, limit, found, first);
  }
}

}  // namespace

std::int64_t CountSolutions(const TBoard& board, std::int64_t limit, TBoard* first) {
  TGrid grid{};
  TSingles singles;
  for (int index = 0; index < kCellCount; ++index) {
    grid[index] = MaskOf(board.At(index));
    if (grid[index] == 0) return 0;
    if (IsSingle(grid[index])) singles.Push(index);
  }
  std::int64_t found = 0;
  if (Narrow(grid, singles)) CountFrom(grid, limit, found, first);
  return found;
}

}  // namespace nonagrid
