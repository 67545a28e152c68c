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
