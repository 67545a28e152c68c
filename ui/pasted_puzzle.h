// A puzzle as text on the clipboard: read in, and written out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/cell_texts.h"

namespace nonagrid {

// The first puzzle in text, in any format the companion reads: a grid of nine lines of nine
// (a space, '0' or '.' an empty cell), one line of 81 characters, or a collection of
// puzzles in any of its formats. Every cell text is " " or a digit 1-9. None when text holds
// no puzzle.
std::optional<TCellTexts> ReadPastedPuzzle(std::string_view text);

// The grid as one line of 81 characters row by row: a digit 1-9 as it is, '.' for any other
// cell text.
std::string PuzzleLine(const TCellTexts& texts);

}  // namespace nonagrid
