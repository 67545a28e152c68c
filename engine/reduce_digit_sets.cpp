#include "engine/reduce_digit_sets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/units.h"

namespace nonagrid {
namespace {

// Bit d stands for the character '0' + d.
using TDigitSet = std::uint16_t;
using TDigitSets = std::array<TDigitSet, kCellCount>;
using TUnitSets = std::array<TDigitSet, kUnitCount>;

constexpr int kDigitSetCount = 1 << 10;

bool IsFixed(TDigitSet set) { return set != 0 && (set & (set - 1)) == 0; }
// Cheaper than counting bits where the machine has no instruction for it.
bool HasTwoOrMore(TDigitSet set) { return (set & (set - 1)) != 0; }
bool HasThreeOrMore(TDigitSet set) { return HasTwoOrMore(set & (set - 1)); }

// Fails unless every character is a digit greater than all before it.
bool ToDigitSet(std::string_view text, TDigitSet& set) {
  set = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    const auto bit = static_cast<TDigitSet>(1u << (ch - '0'));
    if (bit <= set) return false;
    set |= bit;
  }
  return true;
}

bool ToDigitSets(const TBoard& board, TDigitSets& sets) {
  for (int index = 0; index < kCellCount; ++index) {
    if (!ToDigitSet(board.At(index), sets[index])) return false;
  }
  return true;
}

struct TDigitStrings {
  std::array<std::array<char, 10>, kDigitSetCount> chars{};
  std::array<std::uint8_t, kDigitSetCount> length{};
};

constexpr TDigitStrings BuildDigitStrings() {
  TDigitStrings strings;
  for (int set = 0; set < kDigitSetCount; ++set) {
    for (int digit = 0; digit < 10; ++digit) {
      if (set & (1 << digit)) strings.chars[set][strings.length[set]++] = char('0' + digit);
    }
  }
  return strings;
}

std::string_view DigitString(TDigitSet set) {
  static constexpr TDigitStrings strings = BuildDigitStrings();
  return {strings.chars[set].data(), strings.length[set]};
}

TDigitSet FixedPeers(const TUnitSets& fixedIn, int index) {
  const auto& units = kUnits.of[index];
  return fixedIn[units[0]] | fixedIn[units[1]] | fixedIn[units[2]];
}

void MarkFixed(TUnitSets& fixedIn, int index, TDigitSet set) {
  for (const std::uint8_t unit : kUnits.of[index]) fixedIn[unit] |= set;
}

// Elimination sweeps until one deletes nothing. The fixed digits of each unit are kept up
// to date as cells become fixed, so every change is seen by the rest of the sweep.
void Eliminate(TDigitSets& sets) {
  TUnitSets fixedIn{};
  for (int index = 0; index < kCellCount; ++index) {
    if (IsFixed(sets[index])) MarkFixed(fixedIn, index, sets[index]);
  }
  bool changed = true;
  while (changed) {
    changed = false;
    for (int index = 0; index < kCellCount; ++index) {
      TDigitSet& set = sets[index];
      if (!HasTwoOrMore(set)) continue;
      const TDigitSet taken = set & FixedPeers(fixedIn, index);
      if (taken == 0) continue;
      set &= static_cast<TDigitSet>(~taken);
      changed = true;
      if (IsFixed(set)) MarkFixed(fixedIn, index, set);
    }
  }
}

// The digits that more than one cell of the unit can take.
TDigitSet SharedDigits(const TDigitSets& sets, int unit) {
  TDigitSet once = 0;
  TDigitSet shared = 0;
  for (const std::uint8_t index : kUnits.cells[unit]) {
    shared |= once & sets[index];
    once |= sets[index];
  }
  return shared;
}

// Removing the candidates of a unit's 8 other cells from a cell leaves exactly its digits
// that no other cell of the unit can take.
void FixHiddenSingles(TDigitSets& sets) {
  TUnitSets shared{};
  for (int unit = 0; unit < kUnitCount; ++unit) shared[unit] = SharedDigits(sets, unit);
  for (int column = 0; column < kBoardSide; ++column) {
    for (int index = column * kBoardSide; index < (column + 1) * kBoardSide; ++index) {
      if (!HasThreeOrMore(sets[index])) continue;
      const auto& units = kUnits.of[index];
      const auto unit = std::find_if(units.begin(), units.end(), [&](std::uint8_t u) {
        return IsFixed(static_cast<TDigitSet>(sets[index] & ~shared[u]));
      });
      if (unit == units.end()) continue;
      sets[index] &= static_cast<TDigitSet>(~shared[*unit]);
      for (const std::uint8_t u : units) shared[u] = SharedDigits(sets, u);
      break;  // one fix per column in a sweep
    }
  }
}

}  // namespace

bool ReduceAsDigitSets(TBoard& board) {
  TDigitSets sets;
  if (!ToDigitSets(board, sets)) return false;
  const TDigitSets before = sets;
  Eliminate(sets);
  FixHiddenSingles(sets);
  for (int index = 0; index < kCellCount; ++index) {
    if (sets[index] != before[index]) board.SetAt(index, DigitString(sets[index]));
  }
  return true;
}

}  // namespace nonagrid
