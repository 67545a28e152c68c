/*
 * Explains one cell of one shown board by looking back through the history for the step that made
 * it so. CellReason sorts the cell into given, fixed or open; for a fixed cell, StepFixed finds
 * the step that fixed it, and the kind of that step decides whether a guess or a reduction is
 * described. A dead end is added last. The helpers append whole lines to one string, and
 * CellReason removes the final newline.
 */
#include "timeline/cell_reason.h"

#include <vector>

#include "engine/fact_words.h"
#include "engine/reduction_facts.h"

namespace nonagrid {
namespace {

// Step 1 has no shown board before it, so the start board stands in. For later steps, step - 1
// must still be held.
TBoard BoardBefore(const TSearchHistory& history, std::int64_t step) {
  return step == 1 ? history.Start() : history.At(step - 1).board;
}

bool OpenBefore(const TSearchHistory& history, std::int64_t step, int c, int r) {
  return step == 1 ? history.Start().Length(c, r) > 1 : history.CellOpenAt(step - 1, c, r);
}

// The step at which the cell, fixed at step, was last fixed; 0 when that board is gone.
std::int64_t StepFixed(const TSearchHistory& history, std::int64_t step, int c, int r) {
  for (std::int64_t at = step; at >= history.FirstKept(); --at) {
    // The oldest kept step cannot be judged without the board before it: with FirstKept() at 4097,
    // step 4096 is gone. Step 1 is exempt, as the start board is kept apart.
    if (at > 1 && at == history.FirstKept()) return 0;
    if (OpenBefore(history, at, c, r)) return at;
  }
  return 0;
}

// The board of the level on which the search chose the cell it tries at step: the last
// board narrowed before it on which the cell is open, since every board below the level
// holds the digit tried. 0 when it is gone.
std::int64_t StepChosen(const TSearchHistory& history, std::int64_t tried, int c, int r) {
  for (std::int64_t at = tried - 1; at >= history.FirstKept(); --at) {
    // For boards 1 reduced, 2 tried, 3 reduced, 4 restored, 5 tried, the search from 5 passes over
    // 4 for its kind and 3 because the cell is fixed there, and returns 1.
    if (history.KindAt(at) == TShownKind::kReduced && history.CellOpenAt(at, c, r)) return at;
  }
  return 0;
}

void AppendGuess(std::string& out, const TSearchHistory& history, std::int64_t chosen, int c,
                 int r) {
  if (chosen == 0) return;
  AppendGuessWords(out, history.At(chosen).board, c, r);
  out += '\n';
}

void AppendFixed(std::string& out, const TSearchHistory& history, std::int64_t step, int c, int r,
                 char digit) {
  const std::int64_t fixed = StepFixed(history, step, c, r);
  if (fixed == 0) {
    AppendCellName(out, c, r);
    out += " = ";
    out += digit;
    out += ": fixed on a board no longer held\n";
    return;
  }
  if (history.KindAt(fixed) == TShownKind::kTried) {
    AppendGuess(out, history, StepChosen(history, fixed, c, r), c, r);
    out += "try ";
    AppendCellName(out, c, r);
    out += " = ";
    out += digit;
    out += '\n';
    return;
  }
  std::vector<TFix> fixes;
  // FindFixes compares the two boards as a whole, so its result is filtered down to this cell. The
  // earlier board is at hand, since StepFixed returned a step.
  FindFixes(BoardBefore(history, fixed), history.At(fixed).board, fixes);
  for (const TFix& fix : fixes) {
    if (fix.c == c && fix.r == r) {
      AppendFixWords(out, fix);
      out += '\n';
    }
  }
}

bool PartOf(const TRuleBreak& fault, int c, int r) {
  // The second cell counts only for a clash; for other kinds it is not looked at.
  return fault.kind != TBreakKind::kNone &&
         ((fault.c == c && fault.r == r) ||
          (fault.kind == TBreakKind::kClash && fault.otherC == c && fault.otherR == r));
}

}  // namespace

std::string CellReason(const TSearchHistory& history, std::int64_t step, int c, int r) {
  const TShownBoard shown = history.At(step);
  const std::string_view cell = shown.board.Cell(c, r);
  std::string out;
  if (history.Start().Length(c, r) == 1) {
    AppendCellName(out, c, r);
    out += " = ";
    out += cell;
    out += ": given\n";
  } else if (cell.size() == 1) {
    AppendFixed(out, history, step, c, r, cell[0]);
  } else if (cell.size() > 1) {
    AppendCellName(out, c, r);
    out += " holds ";
    out += cell;
    out += '\n';
    // An open cell that is fixed by a try on the very next step is the one the search guesses on.
    // Holds() covers the newest step, which has no next.
    if (history.Holds(step + 1) && history.KindAt(step + 1) == TShownKind::kTried &&
        history.CellFixedAt(step + 1, c, r)) {
      AppendGuess(out, history, step, c, r);
    }
  }
  const TRuleBreak fault = FindRuleBreak(shown.board);
  // Rule breaks are reported only on narrowed boards. An empty cell that the reported break does
  // not involve still gets its own line below.
  if (shown.kind == TShownKind::kReduced && PartOf(fault, c, r)) {
    AppendDeadEndWords(out, fault, shown.board);
    out += '\n';
  } else if (cell.empty()) {
    AppendCellName(out, c, r);
    out += " has no digit left\n";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace nonagrid
