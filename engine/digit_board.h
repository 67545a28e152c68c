// A board of digit sets together with what narrowing it needs to know, so that a search
// level can narrow its board without first scanning it whole: the digits fixed in each
// unit, the cells that may lose a digit to a fixed peer, the cells holding each digit, how
// many cells of each unit hold each digit, and whether a contradiction has shown up. Small
// enough to be copied whole at every level of the search.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/digit_sets.h"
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

  TCellMask& operator|=(const TCellMask& other) {
    word_[0] |= other.word_[0];
    word_[1] |= other.word_[1];
    return *this;
  }
  friend TCellMask operator&(TCellMask mask, const TCellMask& other) {
    mask.word_[0] &= other.word_[0];
    mask.word_[1] &= other.word_[1];
    return mask;
  }

 private:
  std::array<std::uint64_t, 2> word_{};
};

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
  // Narrows the board exactly as ReduceStepByStep narrows the strings it stands for.
  void Reduce();

 private:
  TDigitSet FixedPeers(int index) const {
    const auto& units = kUnits.of[index];
    return fixedIn_[units[0]] | fixedIn_[units[1]] | fixedIn_[units[2]];
  }
  // Narrows the cell to set, a subset of what it holds.
  void Narrow(int index, TDigitSet set);
  void MarkFixed(int index);
  void Eliminate();
  void FixHiddenSingles();

  TDigitSets sets_;
  // The digits of the fixed cells of each unit.
  std::array<TDigitSet, kUnitCount> fixedIn_{};
  // Every open cell holding a digit of a fixed peer is here; others may be.
  TCellMask pending_;
  // The cells holding each digit, by digit.
  std::array<TCellMask, 10> holders_{};
  // How many cells of each unit hold each digit.
  std::array<TDigitCounts, kUnitCount> counts_{};
  bool possible_ = true;
};

}  // namespace nonagrid
