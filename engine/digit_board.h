// The board of one level of the digit-set search: the 81 digit sets, and what narrowing
// them needs to know kept up to date as they change, so that a level narrows its board
// without first scanning it whole. Small enough (about 640 bytes) to be copied whole at
// every level.
//
// For a board whose column 1 starts 5, 1, {3,4,7} (cell indices 0, 1, 2; row 1 is unit 0,
// column 1 is unit 9, the top-left box unit 18), it keeps:
//
//   sets_          [0] = {5}  [1] = {1}  [2] = {3,4,7}  ...  bit d of a set: digit d
//   fixedIn_       [9] = {1,5,...}     the digits of the fixed cells of each unit
//   holders_       [4] = {2, ...}      the cells holding each digit, a bit a cell
//   counts_        [9] = 4 bits a digit, digit d at bit 4d: how many cells of the unit
//                  hold it (1 for 5, 1 for 3, ...), so that a digit held once shows
//                  without looking at the unit's cells
//   unpropagated_  {0, 1} until their digits have been taken from their peers
//   pending_       {2, ...} the open cells that may hold a fixed peer's digit
//   possible_      false once a cell is emptied or two fixed peers hold one digit
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/digit_sets.h"
#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {

// A set of cells by CellIndex.
class TCellMask {
 public:
  constexpr void Add(int index) { word_[index >> 6] |= std::uint64_t{1} << (index & 63); }
  constexpr void Remove(int index) { word_[index >> 6] &= ~(std::uint64_t{1} << (index & 63)); }

  // Removes and returns the first cell at or after from (0..81); -1 when there is none.
  int TakeFirstFrom(int from) {
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    const std::uint64_t low = from < 64 ? word_[0] & (kAll << from) : 0;
    const std::uint64_t high = from < 64 ? word_[1] : word_[1] & (kAll << (from - 64));
    int index = -1;
    if (low != 0) {
      index = std::countr_zero(low);
    } else if (high != 0) {
      index = 64 + std::countr_zero(high);
    } else {
      return -1;
    }
    Remove(index);
    return index;
  }

  // The 64 cells from 64 * n on, one bit each.
  constexpr std::uint64_t Word(int n) const { return word_[n]; }
  constexpr std::uint64_t& Word(int n) { return word_[n]; }

  bool Empty() const { return (word_[0] | word_[1]) == 0; }

  TCellMask& operator|=(const TCellMask& other) {
    word_[0] |= other.word_[0];
    word_[1] |= other.word_[1];
    return *this;
  }
  // Takes the cells of other out of this set.
  void Remove(const TCellMask& other) {
    word_[0] &= ~other.word_[0];
    word_[1] &= ~other.word_[1];
  }
  friend TCellMask operator&(TCellMask mask, const TCellMask& other) {
    mask.word_[0] &= other.word_[0];
    mask.word_[1] &= other.word_[1];
    return mask;
  }

 private:
  std::array<std::uint64_t, 2> word_{};
};

// The 20 distinct peers of each cell.
inline constexpr std::array<TCellMask, kCellCount> kPeerMask = [] {
  std::array<TCellMask, kCellCount> masks{};
  for (int index = 0; index < kCellCount; ++index) {
    for (int k = 0; k < kDistinctPeerCount; ++k) masks[index].Add(kPeerIndex[index][k]);
  }
  return masks;
}();

// Ten counts of four bits, digit d at bit 4d.
using TDigitCounts = std::uint64_t;

class TDigitBoard {
 public:
  explicit TDigitBoard(const TDigitSets& sets);

  const TDigitSets& Sets() const { return sets_; }
  // False once the board is contradictory as IsContradictory has it: a cell emptied, a
  // fixed cell holding 0, or two fixed peers holding the same digit. Nothing undoes that.
  bool Possible() const { return possible_; }

  // Stores one digit (a set of one) into an open cell.
  void Fix(int index, TDigitSet digit);
  // Narrows the board exactly as ReduceStrings narrows the strings it stands for, also on a
  // contradiction: elimination in the sweeps' order, then the hidden-single pass.
  void ReduceInSweepOrder();

 private:
  TDigitSet FixedPeers(int index) const {
    const auto& units = kUnits.of[index];
    return fixedIn_[units[0]] | fixedIn_[units[1]] | fixedIn_[units[2]];
  }
  // Narrows the cell to set, a subset of what it holds.
  void Narrow(int index, TDigitSet set);
  void MarkFixed(int index);
  // Ends with no open cell holding the digit of a fixed peer, in the sweeps' order.
  void EliminateInSweepOrder();
  void FixHiddenSingles();

  TDigitSets sets_;
  // The digits of the fixed cells of each unit.
  std::array<TDigitSet, kUnitCount> fixedIn_{};
  // The fixed cells whose digit may still be held by a peer.
  TCellMask unpropagated_;
  // Every open cell holding a digit of a fixed peer is here; others may be.
  TCellMask pending_;
  // The cells holding each digit, by digit.
  std::array<TCellMask, 10> holders_{};
  // How many cells of each unit hold each digit.
  std::array<TDigitCounts, kUnitCount> counts_{};
  bool possible_ = true;
};

}  // namespace nonagrid
