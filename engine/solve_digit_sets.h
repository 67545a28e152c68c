// The search over digit sets, for boards whose every cell holds distinct digits in
// ascending order.
#pragma once

#include "engine/digit_sets.h"
#include "engine/solve.h"

namespace nonagrid {

// Searches exactly as Solve does on the board whose cells hold the digit sets of sets, and
// shows the view the same boards and colours in the same order. Each level keeps its board
// as digit sets; the view is shown one TBoard held as digit sets too.
bool SolveDigitSets(const TDigitSets& sets, TSolveView& view);

// The same search as SolveUnwatched runs it.
TSearchOutcome SolveDigitSetsUnwatched(const TDigitSets& sets, TSearchTicker& ticker);

}  // namespace nonagrid
