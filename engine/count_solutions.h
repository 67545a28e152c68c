// Counting the solutions of a puzzle, apart from the search that is shown: how many ways
// there are to complete a board, for telling a puzzle with one solution from one with
// several or none.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// The number of complete grids that agree with board, counted up to limit (at least 1):
// limit when there are limit or more. A complete grid holds a digit 1-9 in every cell, one
// of the cell's candidates, and no two peers hold the same digit; so a board that Solve
// completes has at least one, and one it cannot complete has none. Only the candidates 1-9
// of a cell count: a cell fixed to anything else has none. When there is one at least and
// first is not null, *first becomes the first one found, its cells held as digit sets. The
// ticker, when there is one, is told of every digit tried and may throw to end the count.
std::int64_t CountSolutions(const TBoard& board, std::int64_t limit, TBoard* first = nullptr,
                            TSearchTicker* ticker = nullptr);

// The candidates 1-9 of every cell, as the count takes them; false when a cell has none.
bool CountableSets(const TBoard& board, TDigitSets& sets);

}  // namespace nonagrid
