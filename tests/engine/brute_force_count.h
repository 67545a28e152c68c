// A count of a board's solutions by plain enumeration, to hold the counters to.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace nonagrid::test {

// The solutions of board, up to limit, found by trying every digit of every cell in turn; 0
// for a board the counters refuse (see CountableSets).
std::int64_t BruteForceCount(const TBoard& board, std::int64_t limit);

}  // namespace nonagrid::test
