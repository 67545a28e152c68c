// The reading rules of the puzzle text format. Standard library only: the fuzzer builds this
// file on its own.
#include <cstddef>
#include <istream>
#include <string>
#include <utility>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/window_row.h"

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

// Takes a byte order mark at the start; the bytes of one that turns out to be none are the
// start of the first line.
std::string SkipByteOrderMark(std::istream& in) {
  std::string taken;
  while (taken.size() < kByteOrderMark.size() &&
         Traits::eq_int_type(in.peek(), Traits::to_int_type(kByteOrderMark[taken.size()]))) {
    taken.push_back(Traits::to_char_type(in.get()));
  }
  return taken == kByteOrderMark ? std::string() : taken;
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
  bool zero = false;  // the window tells no note of it
  const std::string start = SkipByteOrderMark(in);
  std::string line;
  for (int r = 1; r <= kPuzzleRows; ++r) {
    if (r > 1) SkipLineEnd(in);
    if (!ReadLineHead(in, line)) return Failure(TFileError::kFileAccess);
    if (r == 1) line.insert(0, start);
    const TFileError error = ReadWindowRow(line, r, texts, zero);
    if (error != TFileError::kNone) return Failure(error);
  }
  TPuzzleReadResult result;
  result.error = TFileError::kNone;
  result.texts = std::move(texts);
  return result;
}

}  // namespace nonagrid
