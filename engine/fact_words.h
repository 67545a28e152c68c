// The words of the facts of a search, as nonagrid-solve --explain gives them a line each and
// the window's tooltips a cell each. Cells are named r1c1 to r9c9, row first.
#pragma once

#include <string>

#include "engine/board.h"
#include "engine/reduction_facts.h"

namespace nonagrid {

// Each appends its words to out, with no line end.

// "r4c5".
void AppendCellName(std::string& out, int c, int r);
// "r1c3 = 4: last digit left", "r2c5 = 7: only place for 7 in box 2".
void AppendFixWords(std::string& out, const TFix& fix);
// "dead end: r7c7 has no digit left", of the board the fault was found on.
void AppendDeadEndWords(std::string& out, const TRuleBreak& fault, const TBoard& board);
// A break of FindFixedBreaks: "r4c1 and r5c1 both hold 5 in column 1", "r9c9 holds 0, not a
// digit 1-9".
void AppendFixedBreakWords(std::string& out, const TRuleBreak& fault, const TBoard& board);
// "guess on r4c5 (279): fewest candidates, first of 3 in column order", for the cell the
// search chose on board.
void AppendGuessWords(std::string& out, const TBoard& board, int c, int r);

}  // namespace nonagrid
