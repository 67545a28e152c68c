#include "engine/digit_sets.h"

namespace nonagrid {

bool ToDigitSets(const TBoard& board, TDigitSets& sets) {
  if (board.HoldsDigitSets()) {
    sets = board.DigitSets();
    return true;
  }
  // Strings that all happen to be digit sets again.
  TBoard copy;
  for (int index = 0; index < kCellCount; ++index) {
    copy.SetAt(index, board.At(index));
    if (!copy.HoldsDigitSets()) return false;
  }
  sets = copy.DigitSets();
  return true;
}

}  // namespace nonagrid
