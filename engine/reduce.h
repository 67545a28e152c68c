// Narrowing a board by deduction, before every display and every guess of the search.
#pragma once

#include <string>
#include <string_view>

#include "engine/board.h"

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
void Reduce(TBoard& board);

// The same narrowing carried out literally, cell by cell and peer by peer, for candidate
// strings of any characters. Reduce takes a faster road over digit sets when every cell
// holds distinct digits in ascending order (as typed and loaded puzzles always do) and
// falls back to this one otherwise; both give the same board.
void ReduceStepByStep(TBoard& board);

// Deletes from s, for each character of t in order, the first occurrence of that
// character; characters of t that s lacks are passed over.
void RemoveDigits(std::string& s, std::string_view t);

}  // namespace nonagrid
