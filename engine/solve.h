// The backtracking search, made to be watched through a view.
//
// Two searches stand behind Solve and show the same boards and colours in the same order:
// the digit-set search (digit_set_search.h) for boards whose every cell holds distinct
// digits in ascending order, which is every board typed or loaded, and the string search
// (string_search.h) for boards with any other cell text. docs/design.md says why.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace nonagrid {

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kRed = 0x0000FF;

// What the search reports to whoever watches it.
class TSolveView {
 public:
  virtual ~TSolveView() = default;
  // The board the search is about to work on. May take time (the window waits here) and
  // may end the process; the board is only lent for the call.
  virtual void ShowBoard(const TBoard& board) = 0;
  // The text colour of cell (c, r): kRed when the search starts guessing there, kBlack
  // once the first guess there has failed.
  virtual void SetCellColor(int c, int r, TColor colour) = 0;
};

// Told of every board a search goes through that nobody watches; may throw to end the
// search at once.
class TSearchTicker {
 public:
  virtual ~TSearchTicker() = default;
  virtual void Tick() = 0;
};

// How a search ended: all that is left of its view calls for whoever does not watch them.
struct TSearchOutcome {
  bool solved = false;
  TBoard lastBoard;          // the board of the last ShowBoard call
  std::int64_t boards = 0;   // ShowBoard calls
  std::int64_t guesses = 0;  // digits tried
};

// Searches depth-first for a completion of board, which is only read. At each level:
// reduce a copy, show it; stop with false if it is contradictory, with true if every cell
// is fixed; otherwise colour the chosen cell red and try its candidates in their stored
// order, showing the board before descending and, after a failed descent, showing the
// level's board as it was given (the cell turns black after the first failure). On true
// the last board shown is the solution and no colour is reset.
bool Solve(const TBoard& board, TSolveView& view);

// The search of Solve for a caller that needs only its outcome: the ticker is told of every
// board instead of being shown it. Cheaper than Solve with a view that keeps the last
// board, since boards that are never the last one need not be worked out in full.
TSearchOutcome SolveUnwatched(const TBoard& board, TSearchTicker& ticker);

}  // namespace nonagrid
