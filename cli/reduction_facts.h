// What a reduction did to a board and where a board breaks the rules, worked out from the
// boards alone, for telling a search in words (explanation.h).
#pragma once

#include <vector>

#include "engine/board.h"

namespace nonagrid {

enum class TUnitKind { kRow, kColumn, kBox };

// Why a cell open before a reduction is fixed after it.
enum class TFixReason {
  kLastLeft,   // its fixed peers hold every other candidate it had
  kOnlyPlace,  // no other cell of a unit holds its digit
  kReduced,    // neither: a cell of repeated or odd characters
};

struct TFix {
  int c = 0;
  int r = 0;
  char digit = 0;
  TFixReason reason = TFixReason::kReduced;
  TUnitKind unit = TUnitKind::kRow;  // for kOnlyPlace
};

// Appends to fixes the cells open in given and fixed in reduced, row by row.
//
// Elimination leaves no open cell holding the digit of a fixed peer, and the hidden-single
// pass that follows fixes a cell whose digit no other cell of a unit holds, without taking
// that digit from its peers. So a fixed cell whose digit no open peer holds, and whose other
// candidates fixed peers hold, is told as the last digit left; any other as the only place
// for its digit in the first of its row, column and box that shows it, the order in which
// the pass looks.
void FindFixes(const TBoard& given, const TBoard& reduced, std::vector<TFix>& fixes);

enum class TBreakKind {
  kNone,
  kEmptied,    // cell (c, r) has no candidate left
  kNotADigit,  // cell (c, r) is fixed to something other than 1-9
  kClash,      // cells (c, r) and (otherC, otherR), peers, are fixed to the same digit
};

struct TRuleBreak {
  TBreakKind kind = TBreakKind::kNone;
  int c = 0;
  int r = 0;
  int otherC = 0;
  int otherR = 0;
};

// The first cell, row by row, that keeps the board from being completed, the faults the
// search stops at.
TRuleBreak FindRuleBreak(const TBoard& board);

// The number of cells holding exactly length candidates.
int CellsWithLength(const TBoard& board, int length);

// The box of cell (c, r), 1 to 9 row by row, as players count them.
constexpr int BoxNumber(int c, int r) { return (r - 1) / 3 * 3 + (c - 1) / 3 + 1; }

}  // namespace nonagrid
