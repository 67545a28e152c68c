// The string search: reduction and backtracking carried out literally on candidate strings,
// cell by cell and peer by peer, as the rules are written. It takes any board, whatever
// characters its cells hold (a cell text can come from Delete or the clipboard), and it is
// the yardstick the digit-set search (digit_set_search.h) is held to. Solve uses it only
// for boards the digit-set search cannot hold.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// Narrows the board in place in two phases, and reports nothing: a contradiction shows
// only as an emptied cell or as two fixed peers with the same character.
//
// 1. Elimination, in sweeps repeated until one deletes nothing: for column 1..9, row 1..9,
//    an open cell loses, for each of its 20 distinct peers in order that is fixed at that
//    moment, the first occurrence of that peer's character. A cell's length is tested once
//    before its peers are visited, so a cell can become fixed and then emptied in one visit;
//    every change is seen by the rest of the sweep.
// 2. Hidden singles, one sweep: for column 1..9, row 1..9, a cell with 3 or more
//    candidates is matched against its row, then its column, then its box (RemoveDigits with
//    each of the 8 other cells' whole strings); the first unit that leaves exactly one
//    candidate fixes the cell to it, and the sweep goes on at the top of the next column.
//    Cells fixed here are not propagated until the next call.
void ReduceStrings(TBoard& board);

// The search of Solve (solve.h), level by level on TBoard copies narrowed by ReduceStrings.
bool SolveStrings(const TBoard& board, TSolveView& view);

// Deletes from s, for each character of t in order, the first occurrence of that
// character; characters of t that s lacks are passed over.
void RemoveDigits(std::string& s, std::string_view t);

// True when the board can never be completed as it stands: a cell is emptied, a fixed
// cell holds anything but a digit 1-9, or two fixed peers hold the same character. The
// search stops there.
bool IsContradictory(const TBoard& board);

// The open cell with the fewest candidates, the first in column-major order on a tie;
// (0, 0) when no cell is open.
std::pair<int, int> ChooseCell(const TBoard& board);

}  // namespace nonagrid
