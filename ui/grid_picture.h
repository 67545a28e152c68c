// What the grid is to show during a search, kept apart from the cell edits until it is
// passed on to them.
#pragma once

#include <array>
#include <bitset>

#include "engine/engine.h"

namespace nonagrid {

class TCellEdit;

// The cell edits indexed [c - 1][r - 1]: column c and row r, both 1..9.
using TCellEdits = std::array<std::array<TCellEdit*, 9>, 9>;

// The board of the moment and the colours the search gave since they were last passed on.
// Taking a board is one copy of it; passing it on costs a QString compare a cell and a
// relayout of every cell that changes, so the window passes it on only when it is to be
// seen.
class TGridPicture {
 public:
  void TakeBoard(const TBoard& board) {
    board_ = board;
    boardTaken_ = true;
  }
  // The text colour of cell (c, r).
  void TakeColour(int c, int r, TColor colour);
  // Gives the cells what was taken since the last call: after a board, every cell whose
  // text differs from what the board shows there (a fixed cell its character, any other a
  // space) takes that text, so a key typed meanwhile is overwritten as well, and every cell
  // takes its pencil marks, repainting when they change; each cell given a colour takes
  // it. Nothing else is touched.
  void PassTo(const TCellEdits& cells);

 private:
  TBoard board_;
  std::array<TColor, kCellCount> colours_{};  // indexed by CellIndex
  bool boardTaken_ = false;
  std::bitset<kCellCount> colourTaken_;
};

}  // namespace nonagrid
