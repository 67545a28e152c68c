// The backtracking search, made to be watched through a view.
//
// Two searches stand behind Solve and show the same boards and colours in the same order:
// the digit-set search (digit_set_search.h) for boards whose every cell holds distinct
// digits in ascending order, which is every board typed or loaded, and the string search
// (string_search.h) for boards with any other cell text. docs/design.md says why.
#pragma once

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// Searches depth-first for a completion of board, which is only read. At each level:
// reduce a copy, show it; stop with false if it is contradictory, with true if every cell
// is fixed; otherwise colour the chosen cell red and try its candidates in their stored
// order, showing the board before descending and, after a failed descent, colouring the
// cell black and showing the level's board as it was given; when every candidate has
// failed, colour it black once more and stop with false (solve_view.h). On true the last
// board shown is the solution and no colour is reset.
bool Solve(const TBoard& board, TSolveView& view);

// The search of Solve for a caller that needs only its outcome: the ticker is told of every
// board instead of being shown it. Cheaper than Solve with a view that keeps the last
// board, since boards that are never the last one need not be worked out in full.
TSearchOutcome SolveUnwatched(const TBoard& board, TSearchTicker& ticker);

}  // namespace nonagrid
