// What an open cell shows of the search: the candidates left to it, or that none is left.
#pragma once

#include <string_view>

#include "engine/board.h"

namespace nonagrid {

// Drawn as pencil marks, digit d in the d-th place of a 3 x 3 layout. A dead cell has no
// digit left that could stand there: the search is at a dead end, or the user emptied the
// cell, which the search reads the same way.
struct TCellMarks {
  TDigitSet candidates = 0;  // bit d for the digit d
  bool dead = false;

  bool operator==(const TCellMarks&) const = default;
};

// The marks of a cell holding candidates: none for a fixed cell (one character, shown as
// its text), the digits among them for an open one, dead when no digit is among them.
TCellMarks MarksOf(std::string_view candidates);

}  // namespace nonagrid
