#include "engine/digit_sets.h"

#include <string_view>

namespace nonagrid {
namespace {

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

}  // namespace

bool ToDigitSets(const TBoard& board, TDigitSets& sets) {
  sets = {};
  for (int index = 0; index < kCellCount; ++index) {
    if (!ToDigitSet(board.At(index), sets[index])) return false;
  }
  return true;
}

}  // namespace nonagrid
