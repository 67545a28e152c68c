// What a reduction did to a board and where a board breaks the rules, worked out from the
// boards alone, for telling a search in words: the companion's explanation and the window's
// tooltips (fact_words.h).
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

// Appends to fixes the cells open in given and fixed in reduced, in an order in which each
// follows from given and the fixes before it: a cell whose other candidates are held by
// peers fixed in given or before it is the last digit left; a cell whose digit no other
// cell of its row, column or box can hold, the others narrowed the same way, is the only
// place for it there.
//
// Elimination leaves no open cell holding the digit of a fixed peer, and the hidden-single
// pass that follows fixes a cell whose digit no other cell of a unit holds, without taking
// that digit from its peers. So the cells told first are those that fix as the last digit
// left while no open cell around them holds their digit, pass after pass row by row; then
// the rest, column by column as the pass meets them, each as the only place for its digit
// in the first of its row, column and box that shows it. A cell of repeated or odd
// characters that neither explains comes last, as kReduced.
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
  TUnitKind unit = TUnitKind::kRow;  // of a clash, from FindFixedBreaks: the first shared
};

// The first cell, row by row, that keeps the board from being completed, the faults the
// search stops at.
TRuleBreak FindRuleBreak(const TBoard& board);

// Every fixed cell that breaks the rules whatever the open cells become: one fixed to
// something other than 1-9, and each pair of peers fixed to the same digit, once, with the
// first unit (row, column, box) they share. Row by row, a pair from its earlier cell.
std::vector<TRuleBreak> FindFixedBreaks(const TBoard& board);

// The number of cells holding exactly length candidates.
int CellsWithLength(const TBoard& board, int length);

// The box of cell (c, r), 1 to 9 row by row, as players count them.
constexpr int BoxNumber(int c, int r) { return (r - 1) / 3 * 3 + (c - 1) / 3 + 1; }

}  // namespace nonagrid
