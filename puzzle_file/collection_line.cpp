#include "puzzle_file/collection_line.h"

#include <cstddef>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
bool CellTextOfMark(char mark, std::string& text) {
  if (mark >= '1' && mark <= '9') {
    text.assign(1, mark);
    return true;
  }
  switch (mark) {
    case '.':
    case '0':
    case '*':
    case '_':
    case '-':
      text.assign(1, ' ');
      return true;
    default:
      return false;
  }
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
      const char ch = line[(r - 1) * kPuzzleColumns + (c - 1)];
      if (!CellTextOfMark(ch, read[c - 1][r - 1])) {
        return TCollectionLine::kNotAPuzzle;
      }
    }
  }
  texts = read;
  return TCollectionLine::kPuzzle;
}

}  // namespace nonagrid
