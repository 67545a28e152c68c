/*
 * Sorts out skipped and short lines first, then turns 81 characters into cell texts and builds the
 * board only when all have passed.
 */
#include "cli/collection_line.h"

#include "cli/board_text.h"

namespace nonagrid {
namespace {

bool ToCellText(char ch, std::string& text) {
  if (ch >= '1' && ch <= '9') {
    text.assign(1, ch);
    return true;
  }
  if (ch == '.' || ch == '0') {
    text.assign(1, ' ');
    return true;
  }
  return false;
}

}  // namespace

TCollectionLine ParseCollectionLine(std::string_view line, TBoard& board) {
  // Done before the test for emptiness, so that a line holding only a CR is skipped.
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.empty() || line.front() == '#') {
    return TCollectionLine::kSkipped;
  }
  if (line.size() < static_cast<std::size_t>(kBoardTextLength)) {
    return TCollectionLine::kNotAPuzzle;
  }
  TCellTexts texts;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      // Row 2, column 1 is line[9]; texts takes the column first, from 0.
      const char ch = line[(r - 1) * kBoardSide + (c - 1)];
      if (!ToCellText(ch, texts[c - 1][r - 1])) {
        return TCollectionLine::kNotAPuzzle;
      }
    }
  }
  board = BoardFromCellTexts(texts);
  return TCollectionLine::kPuzzle;
}

}  // namespace nonagrid
