#include "cli/grid_file_detect.h"

namespace nonagrid {
namespace {

constexpr std::size_t kGridLineLength = 9;

bool IsLineEnd(char ch) { return ch == '\n' || ch == '\r'; }

}  // namespace

std::string ReadFirstLineStart(std::istream& in) {
  std::string start;
  char ch = 0;
  // One character beyond a grid line is enough to tell a longer line.
  while (start.size() <= kGridLineLength && in.get(ch)) {
    start.push_back(ch);
    if (IsLineEnd(ch)) {
      break;
    }
  }
  return start;
}

bool IsGridFileStart(std::string_view start) {
  const std::size_t lineEnd = start.find_first_of("\r\n");
  const std::size_t lineLength = lineEnd == std::string_view::npos ? start.size() : lineEnd;
  return lineLength == kGridLineLength;
}

}  // namespace nonagrid
