// A search of its own, made for counting: it narrows by lone candidates of a cell and lone
// places of a digit in a unit, and guesses on the open cell with the fewest candidates.
#include "engine/count_solutions.h"

#include <array>
#include <bit>
#include <string_view>

#include "engine/peers.h"
#include "engine/solve.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

// Digit d is bit d - 1.
using TMask = std::uint16_t;
constexpr TMask kAllMasks = 0x1FF;

using TGrid = std::array<TMask, kCellCount>;

bool IsSingle(TMask mask) { return mask != 0 && (mask & (mask - 1)) == 0; }

// The candidates 1-9 of a cell; none for a cell fixed to anything else.
TMask MaskOf(std::string_view cell) {
  TMask mask = 0;
  for (const char ch : cell) {
    if (ch >= '1' && ch <= '9') {
      mask = static_cast<TMask>(mask | (1u << (ch - '1')));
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
    const TMask digit = grid[index];
    for (int k = 0; k < kDistinctPeerCount; ++k) {
      TMask& peer = grid[kPeerIndex[index][k]];
      if ((peer & digit) == 0) continue;
      peer = static_cast<TMask>(peer & ~digit);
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
      TMask once = 0;
      TMask twice = 0;
      for (const std::uint8_t index : unit) {
        twice = static_cast<TMask>(twice | (once & grid[index]));
        once = static_cast<TMask>(once | grid[index]);
      }
      if (once != kAllMasks) return false;
      for (TMask lone = static_cast<TMask>(once & ~twice); lone != 0; lone &= lone - 1) {
        const auto digit = static_cast<TMask>(lone & -lone);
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

// The open cell with the fewest candidates; -1 when every cell is fixed.
int ChooseOpenCell(const TGrid& grid) {
  int chosen = -1;
  int best = kMaxCandidates + 1;
  for (int index = 0; index < kCellCount; ++index) {
    const int count = std::popcount(static_cast<unsigned>(grid[index]));
    if (count > 1 && count < best) {
      chosen = index;
      best = count;
      if (count == 2) break;
    }
  }
  return chosen;
}

// The board of a complete grid.
void StoreGrid(const TGrid& grid, TBoard& board) {
  TDigitSets sets{};
  for (int index = 0; index < kCellCount; ++index) {
    sets[index] = static_cast<TDigitSet>(grid[index] << 1);  // digit d is bit d of a set
  }
  board.SetDigitSets(sets);
}

// grid has been narrowed; adds its solutions to found, stopping at limit.
void CountFrom(const TGrid& grid, std::int64_t limit, std::int64_t& found, TBoard* first,
               TSearchTicker* ticker) {
  if (ticker != nullptr) ticker->Tick();
  const int index = ChooseOpenCell(grid);
  if (index < 0) {
    if (found++ == 0 && first != nullptr) StoreGrid(grid, *first);
    return;
  }
  for (TMask left = grid[index]; left != 0 && found < limit; left &= left - 1) {
    TGrid guess = grid;
    guess[index] = static_cast<TMask>(left & -left);
    TSingles singles;
    singles.Push(index);
    if (Narrow(guess, singles)) CountFrom(guess, limit, found, first, ticker);
  }
}

}  // namespace

std::int64_t CountSolutions(const TBoard& board, std::int64_t limit, TBoard* first,
                            TSearchTicker* ticker) {
  TGrid grid{};
  TSingles singles;
  for (int index = 0; index < kCellCount; ++index) {
    grid[index] = MaskOf(board.At(index));
    if (grid[index] == 0) return 0;
    if (IsSingle(grid[index])) singles.Push(index);
  }
  std::int64_t found = 0;
  if (Narrow(grid, singles)) CountFrom(grid, limit, found, first, ticker);
  return found;
}

}  // namespace nonagrid
