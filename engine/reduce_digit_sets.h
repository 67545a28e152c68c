// The fast road of Reduce, over bit sets of digits.
#pragma once

#include "engine/board.h"
#include "engine/digit_sets.h"

namespace nonagrid {

// Narrows the sets exactly as ReduceStepByStep narrows the candidate strings they stand
// for. Returns false when the narrowed board is contradictory (see IsContradictory).
bool ReduceDigitSets(TDigitSets& sets);

// Reduces the board exactly as ReduceStepByStep would, when every cell holds distinct
// digits 0-9 in ascending order. Returns false, leaving the board untouched, for any other
// board.
bool ReduceAsDigitSets(TBoard& board);

}  // namespace nonagrid
