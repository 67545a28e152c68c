// A puzzle as text on the clipboard or in a dropped file: read in, and written out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/cell_texts.h"

namespace nonagrid {

struct TPastedPuzzle {
  TCellTexts texts;         // " " an empty cell, or a digit; several digits a cell's candidates
  bool candidates = false;  // every cell lists its candidates, which the grid cannot show
};

// The first puzzle in text, in any format the companion reads (the window's own grid with
// '0' or a space an empty cell, one line of 81 cells, any collection). None when text holds
// no puzzle.
std::optional<TPastedPuzzle> ReadPastedPuzzle(std::string_view text);

// The first puzzle of the regular file at path (UTF-8), read as pasted text is. None when
// the file cannot be read ("File access error" in refusal), is the window's grid file gone
// wrong (Load's message in refusal), or holds no puzzle (refusal empty).
std::optional<TPastedPuzzle> ReadDroppedFile(const std::string& path, std::string& refusal);

// The grid as one line of 81 characters row by row: a digit 1-9 as it is, '.' for any other
// cell text.
std::string PuzzleLine(const TCellTexts& texts);

}  // namespace nonagrid
