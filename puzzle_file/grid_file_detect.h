// Telling a grid file (9 lines of 9 characters, read with ReadPuzzleStream) from a puzzle
// collection by its content.
#pragma once

#include <istream>
#include <string>

#include "engine/cell_texts.h"

namespace nonagrid {

struct TGridFileLook {
  bool grid = false;  // the input is a grid file
  // What was read, to be put back in front of the rest of the input: the grid's lines as
  // they came, and for a collection after them the blank lines that followed as LFs.
  std::string seen;
};

// A grid file holds one grid and nothing after it but blank lines: its first nine lines are
// nine spaces or digits each, and the input ends (or a Ctrl-Z byte ends its text) after them.
// An input that ends before its ninth line with only such lines is a grid file cut short,
// which the grid reader refuses. Anything else is a collection. Reading stops at the first
// character that tells; it holds at most the nine lines, some 4 KB of spaces and the count
// of the blank lines after them. A read error shows in in's state.
TGridFileLook LookForGridFile(std::istream& in);

// The window writes a space for an empty cell and never a 0: a grid of digits alone was
// written elsewhere, with 0 for an empty cell. Makes each 0 of such a grid an empty cell;
// true when it did.
bool ZerosForEmptyCells(TCellTexts& texts);

}  // namespace nonagrid
