// The reading rules of the puzzle text format. Standard library only: the fuzzer builds this
// file on its own.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <utility>

#include "puzzle_file/puzzle_file.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
namespace {

using Traits = std::istream::traits_type;

constexpr char kCtrlZ = '\x1a';

// One character more than a row holds is enough to tell that a line is too long, and a
// line that is too long ends the reading: the rest of it is never read, so a huge file
// without line ends costs no memory and little time.
constexpr std::size_t kLineHeadLength = kPuzzleColumns + 1;

bool IsLineEnd(char ch) { return ch == '\n' || ch == '\r'; }

// Reads the next line up to (not including) its end, or its first kLineHeadLength
// characters if it is longer. The line end is left for SkipLineEnd, so that nothing after
// the ninth row is ever read. A Ctrl-Z byte is never consumed: it ends the readable text,
// so every later line reads as empty. Returns false on an input/output failure.
bool ReadLineHead(std::istream& in, std::string& head) {
  head.clear();
  while (head.size() < kLineHeadLength) {
    const Traits::int_type next = in.peek();
    if (Traits::eq_int_type(next, Traits::eof())) return !in.bad();
    const char ch = Traits::to_char_type(next);
    if (IsLineEnd(ch) || ch == kCtrlZ) return true;
    head.push_back(ch);
    in.get();
  }
  return true;
}

// Consumes one line end: LF, CR LF or a lone CR. Anything else, a Ctrl-Z included, stays.
void SkipLineEnd(std::istream& in) {
  if (Traits::eq_int_type(in.peek(), Traits::to_int_type('\r'))) in.get();
  if (Traits::eq_int_type(in.peek(), Traits::to_int_type('\n'))) in.get();
}

TPuzzleReadResult Failure(std::string_view message) {
  TPuzzleReadResult result;
  result.ErrorText = message;
  return result;
}

}  // namespace

TPuzzleReadResult ReadPuzzleStream(std::istream& in) {
  if (!in) return Failure(kFileAccessError);
  TPuzzleTexts texts;
  std::string line;
  for (int r = 1; r <= kPuzzleRows; ++r) {
    if (r > 1) SkipLineEnd(in);
    if (!ReadLineHead(in, line)) return Failure(kFileAccessError);
    if (line.size() != kPuzzleColumns) return Failure(kFileFormatError);
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      const char ch = line[c - 1];
      if (!IsCellCharacter(ch)) return Failure(kInvalidCharacterError);
      texts[c - 1][r - 1] = std::string(1, ch);
    }
  }
  TPuzzleReadResult result;
  result.ok = true;
  result.texts = std::move(texts);
  return result;
}

}  // namespace nonagrid
