// The first counter, on the board of the search nobody watches: slower than the band
// counter, and kept as a second opinion on its counts.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// As CountByBands; every set must hold a digit 1-9.
std::int64_t CountUnwatched(const TDigitSets& sets, std::int64_t limit, TDigitSets* first,
                            TSearchTicker* ticker);

}  // namespace nonagrid
