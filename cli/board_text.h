// A board as one line of text, the form nonagrid-solve prints boards in.
#pragma once

#include <string>

#include "engine/board.h"

namespace nonagrid {

inline constexpr int kBoardTextLength = kCellCount;

// Appends the 81 cells row by row, each row left to right: a fixed cell as its character
// (whatever it is, '0' included), an open or emptied cell as '.'.
void AppendBoardText(std::string& out, const TBoard& board);

// The same as a string of its own, for the fields of a JSON result.
inline std::string BoardText(const TBoard& board) {
  std::string text;
  AppendBoardText(text, board);
  return text;
}

}  // namespace nonagrid
