// What the grid is to show during a search, kept apart from the cell edits until it is
// passed on to them.
#pragma once

#include <array>
#include <bitset>

#include "engine/engine.h"

namespace nonagrid {

class TCellEdit;

// The board of the moment and the colours the search gave since they were last passed on.
// Taking a board is one copy of it; passing it on costs a QString compare a cell and a
// relayout of every cell that changes, so the board passes it on only when it is to be
// seen.
class TGridPicture {
 public:
  void TakeBoard(const TBoard& board) {
    board_ = board;
    boardTaken_ = true;
  }
  // The text colour of cell (c, r).
  void TakeColour(int c, int r, TColor colour);
  // Whether anything was taken since the last Passed.
  bool Pending() const { return boardTaken_ || colourTaken_.any(); }
  // Gives cell (c, r) what was taken for it: after a board, the text the board shows there
  // (a fixed cell its character, any other a space) unless the cell already shows it, so a
  // key typed meanwhile is overwritten as well, and its pencil marks, repainting when they
  // change; a colour given to it. Nothing else is touched.
  void PassTo(int c, int r, TCellEdit& cell) const;
  // Every cell has been given what was taken.
  void Passed() {
    boardTaken_ = false;
    colourTaken_.reset();
  }

 private:
  TBoard board_;
  std::array<TColor, kCellCount> colours_{};  // indexed by CellIndex
  bool boardTaken_ = false;
  std::bitset<kCellCount> colourTaken_;
};

}  // namespace nonagrid
