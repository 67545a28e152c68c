#include "puzzle_file/grid_file_detect.h"

#include <cstddef>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {
namespace {

using Traits = std::istream::traits_type;

constexpr char kCtrlZ = '\x1a';

enum class TRows { kWhole, kCutShort, kOther };

// True, taking nothing, at the end of the input or of its readable text.
bool AtTextEnd(std::istream& in) {
  const Traits::int_type next = in.peek();
  return Traits::eq_int_type(next, Traits::eof()) ||
         Traits::eq_int_type(next, Traits::to_int_type(kCtrlZ));
}

char Take(std::istream& in, std::string& seen) {
  const char ch = Traits::to_char_type(in.get());
  seen.push_back(ch);
  return ch;
}

// Reads the rows of a grid file into seen, stopping at the first character that cannot be
// one of them.
TRows ReadRows(std::istream& in, std::string& seen) {
  constexpr auto kColumns = static_cast<std::size_t>(kPuzzleColumns);
  for (int r = 0; r < kPuzzleRows; ++r) {
    std::size_t length = 0;
    for (;;) {
      if (AtTextEnd(in)) {
        if (r == kPuzzleRows - 1 && length == kColumns) {
          return TRows::kWhole;
        }
        return r > 0 || length == kColumns ? TRows::kCutShort : TRows::kOther;
      }
      const char ch = Take(in, seen);
      if (IsLineEnd(ch)) {
        if (length != kColumns) {
          return TRows::kOther;
        }
        if (ch == '\r' && Traits::eq_int_type(in.peek(), Traits::to_int_type('\n'))) {
          Take(in, seen);
        }
        break;
      }
      if (!IsCellCharacter(ch) || ++length > kColumns) {
        return TRows::kOther;
      }
    }
  }
  return TRows::kWhole;
}

// True when nothing but blank lines follows; otherwise appends to seen those lines, as LFs,
// and the start of the line that is not blank.
bool OnlyBlankLinesFollow(std::istream& in, std::string& seen) {
  std::size_t lineEnds = 0;
  std::string blanks;
  bool afterCr = false;
  while (!AtTextEnd(in)) {
    const char ch = Traits::to_char_type(in.get());
    if (ch == '\n' && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = ch == '\r';
    if (IsLineEnd(ch)) {
      ++lineEnds;
      blanks.clear();
    } else if (ch == ' ' || ch == '\t') {
      // A line of spaces has no length that matters; only the start of one is kept.
      if (blanks.size() < kTextCheckLength) {
        blanks.push_back(ch);
      }
    } else {
      seen.append(lineEnds, '\n');
      seen += blanks;
      seen.push_back(ch);
      return false;
    }
  }
  return true;
}

}  // namespace

TGridFileLook LookForGridFile(std::istream& in) {
  TGridFileLook look;
  switch (ReadRows(in, look.seen)) {
    case TRows::kWhole:
      look.grid = OnlyBlankLinesFollow(in, look.seen);
      break;
    case TRows::kCutShort:
      look.grid = true;
      break;
    case TRows::kOther:
      break;
  }
  return look;
}

bool ZerosForEmptyCells(TCellTexts& texts) {
  bool zero = false;
  for (const auto& column : texts) {
    for (const std::string& cell : column) {
      if (cell == " ") {
        return false;
      }
      zero = zero || cell == "0";
    }
  }
  for (auto& column : texts) {
    for (std::string& cell : column) {
      if (cell == "0") {
        cell = " ";
      }
    }
  }
  return zero;
}

}  // namespace nonagrid
