// The rule for the cell a search guesses on, for every search: the open cell (two
// candidates or more) with the fewest candidates, the first in column-major order on a tie.
// That order is part of the observable search (docs/design.md).
#pragma once

#include "engine/board.h"

namespace nonagrid {

// The chosen cell's index, given the number of candidates of each cell by index; -1 when no
// cell is open.
template <class TLength>
int ChooseIndexBy(TLength length) {
  int best = kMaxCandidates + 1;
  int chosen = -1;
  for (int index = 0; index < kCellCount; ++index) {
    const int candidates = length(index);
    if (candidates > 1 && candidates < best) {
      if (candidates == 2) return index;  // none can have fewer
      chosen = index;
      best = candidates;
    }
  }
  return chosen;
}

// The same on digit sets.
int ChooseIndex(const TDigitSets& sets);

}  // namespace nonagrid
