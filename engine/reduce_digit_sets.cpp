#include "engine/reduce_digit_sets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

using TUnitSets = std::array<TDigitSet, kUnitCount>;

// A set of cells by CellIndex.
class TCellMask {
 public:
  void Add(int index) { word_[index >> 6] |= std::uint64_t{1} << (index & 63); }

  // Removes and returns the first cell at or after from or, when there is none, the first
  // of all: walking the board in sweeps from the top of column 1. -1 when empty.
  int TakeNextFrom(int from) {
    int index = First(from);
    if (index < 0) index = First(0);
    if (index >= 0) word_[index >> 6] &= ~(std::uint64_t{1} << (index & 63));
    return index;
  }

 private:
  int First(int from) const {
    for (int word = from >> 6; word < 2; ++word) {
      const std::uint64_t bits = word_[word] & (~std::uint64_t{0} << (from & 63));
      if (bits != 0) return word * 64 + std::countr_zero(bits);
      from = (word + 1) * 64;
    }
    return -1;
  }

  std::array<std::uint64_t, 2> word_{};
};

// The sets being narrowed, with the digits fixed in each unit so far and whether the board
// has turned out contradictory.
class TNarrowing {
 public:
  explicit TNarrowing(TDigitSets& sets) : sets_(sets) {
    for (int index = 0; index < kCellCount; ++index) {
      if (sets_[index] == 0) possible_ = false;
      if (IsFixed(sets_[index])) MarkFixed(index);
    }
  }

  bool Possible() const { return possible_; }

  // Elimination sweeps until one deletes nothing. Only the cells that can lose a digit are
  // visited, in the order the sweeps would reach them, so the outcome is the sweeps' own
  // even where the order matters (on contradictory boards).
  void Eliminate() {
    TCellMask pending;
    for (int index = 0; index < kCellCount; ++index) {
      if (HasTwoOrMore(sets_[index]) && (sets_[index] & FixedPeers(index)) != 0) {
        pending.Add(index);
      }
    }
    const TPeerTable& peers = PeerIndex();
    int from = 0;
    for (int index = pending.TakeNextFrom(from); index >= 0;
         index = pending.TakeNextFrom(from)) {
      from = index + 1;
      // A pending cell is still open: only its own visit changes it.
      TDigitSet& set = sets_[index];
      set &= static_cast<TDigitSet>(~FixedPeers(index));
      if (set == 0) possible_ = false;
      if (!IsFixed(set)) continue;
      MarkFixed(index);
      for (int k = 0; k < kDistinctPeerCount; ++k) {
        const int peer = peers[index][k];
        if (HasTwoOrMore(sets_[peer]) && (sets_[peer] & set) != 0) pending.Add(peer);
      }
    }
  }

  // Removing the candidates of a unit's 8 other cells from a cell leaves exactly its digits
  // that no other cell of the unit can take.
  void FixHiddenSingles() {
    TUnitSets shared{};
    for (int unit = 0; unit < kUnitCount; ++unit) shared[unit] = SharedDigits(unit);
    for (int column = 0; column < kBoardSide; ++column) {
      for (int index = column * kBoardSide; index < (column + 1) * kBoardSide; ++index) {
        if (!HasThreeOrMore(sets_[index])) continue;
        const auto& units = kUnits.of[index];
        const auto unit = std::find_if(units.begin(), units.end(), [&](std::uint8_t u) {
          return IsFixed(static_cast<TDigitSet>(sets_[index] & ~shared[u]));
        });
        if (unit == units.end()) continue;
        sets_[index] &= static_cast<TDigitSet>(~shared[*unit]);
        MarkFixed(index);
        for (const std::uint8_t u : units) shared[u] = SharedDigits(u);
        break;  // one fix per column in a sweep
      }
    }
  }

 private:
  TDigitSet FixedPeers(int index) const {
    const auto& units = kUnits.of[index];
    return fixedIn_[units[0]] | fixedIn_[units[1]] | fixedIn_[units[2]];
  }

  // A fixed cell holding 0 or the same digit as a fixed peer makes the board contradictory.
  void MarkFixed(int index) {
    const TDigitSet set = sets_[index];
    if (set == 1) possible_ = false;
    for (const std::uint8_t unit : kUnits.of[index]) {
      if ((fixedIn_[unit] & set) != 0) possible_ = false;
      fixedIn_[unit] |= set;
    }
  }

  // The digits that more than one cell of the unit can take.
  TDigitSet SharedDigits(int unit) const {
    TDigitSet once = 0;
    TDigitSet shared = 0;
    for (const std::uint8_t index : kUnits.cells[unit]) {
      shared |= once & sets_[index];
      once |= sets_[index];
    }
    return shared;
  }

  TDigitSets& sets_;
  TUnitSets fixedIn_{};
  bool possible_ = true;
};

}  // namespace

bool ReduceDigitSets(TDigitSets& sets) {
  TNarrowing narrowing(sets);
  narrowing.Eliminate();
  narrowing.FixHiddenSingles();
  return narrowing.Possible();
}

bool ReduceAsDigitSets(TBoard& board) {
  TDigitSets sets;
  if (!ToDigitSets(board, sets)) return false;
  const TDigitSets before = sets;
  ReduceDigitSets(sets);
  for (int index = 0; index < kCellCount; ++index) {
    if (sets[index] != before[index]) board.SetDigitsAt(index, sets[index]);
  }
  return true;
}

}  // namespace nonagrid
