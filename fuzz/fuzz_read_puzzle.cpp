// Feeds arbitrary bytes to the puzzle reader, through the same stream code path a file
// takes, and checks the result against a plain second reading of the format that splits the
// whole text into lines. Any difference, like any sanitizer report, is a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_file/read_puzzle_file.h"

namespace {

using nonagrid::TFileError;
using nonagrid::TPuzzleReadResult;

// The text up to the first Ctrl-Z cut at every LF, CR LF or lone CR; the first 9 lines,
// missing ones empty.
std::vector<std::string> FirstNineLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < 9) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
  lines.resize(9);
  return lines;
}

TPuzzleReadResult ExpectedResult(std::string_view bytes) {
  TPuzzleReadResult expected;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::vector<std::string> lines = FirstNineLines(bytes);
  for (int r = 1; r <= 9; ++r) {
    const std::string& line = lines[r - 1];
    if (line.size() != 9) {
      expected.error = TFileError::kFileFormat;
      return expected;
    }
    for (int c = 1; c <= 9; ++c) {
      const char ch = line[c - 1];
      if (ch != ' ' && (ch < '0' || ch > '9')) {
        expected.error = TFileError::kInvalidCharacter;
        return expected;
      }
    }
  }
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char ch = lines[r - 1][c - 1];
      expected.texts[c - 1][r - 1] = ch == '0' ? " " : std::string(1, ch);
    }
  }
  expected.error = TFileError::kNone;
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  const TPuzzleReadResult result = nonagrid::ReadPuzzleStream(in);
  const TPuzzleReadResult expected = ExpectedResult(bytes);
  if (result.error != expected.error || result.texts != expected.texts) {
    std::abort();
  }
  return 0;
}
