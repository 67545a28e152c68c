// Boards whose every cell holds distinct digits in ascending order, held as one bit set a
// cell. Such a candidate string is fully described by the set of its digits: deleting the
// first occurrence of a digit is removing it from the set, and storing one digit keeps the
// form, so a search that starts on such a board stays on it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/board.h"

namespace nonagrid {

// Bits 1 to 9: every digit a cell can hold.
inline constexpr TDigitSet kDigitsOneToNine = 0x3fe;

// The number of digits in each set, by table: cheaper than counting bits where the machine
// has no instruction for it.
inline constexpr std::array<std::uint8_t, 1 << 10> kDigitCounts = [] {
  std::array<std::uint8_t, 1 << 10> counts{};
  for (std::size_t set = 1; set < counts.size(); ++set) {
    counts[set] = static_cast<std::uint8_t>(counts[set & (set - 1)] + 1);
  }
  return counts;
}();

// Cheaper than counting bits where the machine has no instruction for it.
constexpr bool HasTwoOrMore(TDigitSet set) { return (set & (set - 1)) != 0; }
constexpr bool HasThreeOrMore(TDigitSet set) {
  return HasTwoOrMore(static_cast<TDigitSet>(set & (set - 1)));
}
constexpr bool IsFixed(TDigitSet set) { return set != 0 && !HasTwoOrMore(set); }
// The digit of a set of one; of a larger set, its lowest.
constexpr int Digit(TDigitSet set) { return std::countr_zero(set); }

// The digit sets of the board's cells; false when a cell holds anything else.
bool ToDigitSets(const TBoard& board, TDigitSets& sets);

}  // namespace nonagrid
