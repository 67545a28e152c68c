#include "puzzle_file/grid_file_detect.h"

#include <algorithm>
#include <cstddef>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

std::string ReadFirstLineStart(std::istream& in) {
  std::string start;
  char ch = 0;
  // One character beyond a grid line is enough to tell a longer line.
  while (start.size() <= static_cast<std::size_t>(kPuzzleColumns) && in.get(ch)) {
    start.push_back(ch);
    if (IsLineEnd(ch)) {
      break;
    }
  }
  return start;
}

bool IsGridFileStart(std::string_view start) {
  const std::string_view line =
      start.substr(0, std::min(start.find_first_of("\r\n"), start.size()));
  return line.size() == static_cast<std::size_t>(kPuzzleColumns) &&
         std::all_of(line.begin(), line.end(), IsCellCharacter);
}

}  // namespace nonagrid
