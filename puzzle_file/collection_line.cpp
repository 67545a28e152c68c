/*
 * Turns one line of a collection into the 81 cell texts of a puzzle, giving up at the first
 * character that is no cell mark.
 */
#include "puzzle_file/collection_line.h"

#include <cstddef>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
bool CellTextOfMark(char mark, std::string& text) {
  const char cell = CellOfMark(mark);
  if (cell == '\0') {
    return false;
  }
  text.assign(1, cell == '.' ? ' ' : cell);
  return true;
}

TCollectionLine ParseCollectionLine(std::string_view line, TCellTexts& texts) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.empty() || line.front() == '#') {
    return TCollectionLine::kSkipped;
  }
  if (line.size() < static_cast<std::size_t>(kCollectionPuzzleLength)) {
    return TCollectionLine::kNotAPuzzle;
  }
  TCellTexts read;
  for (int r = 1; r <= kPuzzleRows; ++r) {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      // Row 2, column 3 is character (2 - 1) * 9 + 2 = 11, counted from 0.
      const char ch = line[(r - 1) * kPuzzleColumns + (c - 1)];
      if (!CellTextOfMark(ch, read[c - 1][r - 1])) {
        return TCollectionLine::kNotAPuzzle;
      }
    }
  }
  // Copied only once all 81 characters have passed, so a bad last one leaves the caller's texts
  // unchanged.
  texts = read;
  return TCollectionLine::kPuzzle;
}

}  // namespace nonagrid
