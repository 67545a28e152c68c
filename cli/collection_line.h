// One line of a puzzle collection: one puzzle a line, its first 81 characters row by row.
#pragma once

#include <string_view>

#include "engine/board.h"

namespace nonagrid {

enum class TCollectionLine {
  kPuzzle,      // the board has been filled in
  kSkipped,     // an empty line or a comment (starting with '#')
  kNotAPuzzle,  // anything else: shorter than 81 characters or a bad character in them
};

// line is one line without its LF; a CR at its end (CR LF files) is not part of it. Of the
// first 81 characters, '1'-'9' is a given and '.' or '0' an empty cell (the cell text " ");
// whatever follows the 81st character, often a rating, is ignored. board is written only
// for kPuzzle.
TCollectionLine ParseCollectionLine(std::string_view line, TBoard& board);

}  // namespace nonagrid
