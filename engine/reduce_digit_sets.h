// The fast road of Reduce, over bit sets of digits.
#pragma once

#include "engine/board.h"

namespace nonagrid {

// Reduces the board exactly as ReduceStepByStep would, when every cell holds distinct
// digits 0-9 in ascending order. Returns false, leaving the board untouched, for any other
// board.
bool ReduceAsDigitSets(TBoard& board);

}  // namespace nonagrid
