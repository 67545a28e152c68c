/*
 * Grows the string once by the length of a board, then fills the new space through a pointer.
 */
#include "cli/board_text.h"

namespace nonagrid {

void AppendBoardText(std::string& out, const TBoard& board) {
  const std::size_t start = out.size();
  out.resize(start + kBoardTextLength);
  // Taken after the resize, which may move the buffer.
  char* text = out.data() + start;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const std::string_view cell = board.Cell(c, r);
      *text++ = cell.size() == 1 ? cell.front() : '.';
    }
  }
}

}  // namespace nonagrid
