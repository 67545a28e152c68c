// Counting the solutions of digit sets on per-digit band masks: the counter the companion
// and puzzle making run, free of the rules the shown search follows.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// As CountSolutions, on the candidates 1-9 of each set (bit d for the digit d); the others
// are passed over. *first, when one is found and first is not null, holds one digit a set.
std::int64_t CountByBands(const TDigitSets& sets, std::int64_t limit, TDigitSets* first,
                          TSearchTicker* ticker);

}  // namespace nonagrid
