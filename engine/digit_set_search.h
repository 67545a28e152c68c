// The digit-set search: the search of Solve for boards whose every cell holds distinct
// digits in ascending order, as every typed or loaded puzzle does. Such a candidate string
// says no more than the set of its digits, so each level keeps its board as 81 bit sets
// with what narrowing them needs (TDigitBoard, digit_board.h) instead of 81 strings. It
// must make exactly the view calls the string search (string_search.h) makes; the tests
// hold the two to that call by call.
#pragma once

#include "engine/digit_sets.h"
#include "engine/solve_view.h"

namespace nonagrid {

// Searches exactly as Solve does on the board whose cells hold these sets, and shows the
// view the same boards and colours in the same order. The view is shown one TBoard held as
// digit sets, so that bringing it up to date is copying the sets.
bool SolveDigitSets(const TDigitSets& sets, TSolveView& view);

// The same search as SolveUnwatched runs it; only for sets TUnwatchedBoard takes (no cell
// holding 0).
TSearchOutcome SolveDigitSetsUnwatched(const TDigitSets& sets, TSearchTicker& ticker);

}  // namespace nonagrid
