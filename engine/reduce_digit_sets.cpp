/*
 * Runs the digit-set reduction on a converted copy and writes back just the cells whose sets
 * changed, keeping the rest untouched.
 */
#include "engine/reduce_digit_sets.h"

#include "engine/digit_board.h"

namespace nonagrid {

bool ReduceAsDigitSets(TBoard& board) {
  TDigitSets sets;
  if (!ToDigitSets(board, sets)) return false;
  TDigitBoard narrowed(sets);
  narrowed.Reduce();
  for (int index = 0; index < kCellCount; ++index) {
    if (narrowed.Sets()[index] != sets[index]) board.SetDigitsAt(index, narrowed.Sets()[index]);
  }
  return true;
}

}  // namespace nonagrid
