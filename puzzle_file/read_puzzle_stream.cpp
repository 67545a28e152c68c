// The reading rules of the puzzle text format. Standard library only: the fuzzer builds this
// file on its own.
#include <cstddef>
#include <istream>
#include <string>
#include <utility>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/read_puzzle_file.h"

namespace nonagrid {
namespace {

using Traits = std::istream::traits_type;

constexpr char kCtrlZ = '\x1a';

// One character more than a row holds is enough to tell that a line is too long, and a
// line that is too long ends the reading: the rest of it is never read, so a huge file
// without line ends costs no memory and little time.
constexpr std::size_t kLineHeadLength = kPuzzleColumns + 1;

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

TPuzzleReadResult Failure(TFileError error) {
  TPuzzleReadResult result;
  result.error = error;
  return result;
}

}  // namespace

TPuzzleReadResult ReadPuzzleStream(std::istream& in) {
  if (!in) return Failure(TFileError::kFileAccess);
  TCellTexts texts;
  std::string line;
  for (int r = 1; r <= kPuzzleRows; ++r) {
    if (r > 1) SkipLineEnd(in);
    if (!ReadLineHead(in, line)) return Failure(TFileError::kFileAccess);
    if (line.size() != kPuzzleColumns) return Failure(TFileError::kFileFormat);
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      const char ch = line[c - 1];
      if (!IsCellCharacter(ch)) return Failure(TFileError::kInvalidCharacter);
      texts[c - 1][r - 1] = std::string(1, ch);
    }
  }
  TPuzzleReadResult result;
  result.error = TFileError::kNone;
  result.texts = std::move(texts);
  return result;
}

}  // namespace nonagrid
