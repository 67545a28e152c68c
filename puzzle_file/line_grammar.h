// Reading the formats that hold one puzzle a line: plain lines, CSV, OpenSudoku's XML and
// HoDoKu's library.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "puzzle_file/line_puzzle.h"
#include "puzzle_file/read_item.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {

// Blank lines, comments ('#'), and lines with words (titles, a CSV header), frame
// characters alone or, in XML, no game are passed over; any other line that gives no puzzle
// is a fault.
class TLineGrammar {
 public:
  // format: line, csv, opensudoku or hodoku.
  TLineGrammar(TTextFormat format, std::deque<TReadItem>& out) : format_(format), out_(out) {}

  void Take(std::string_view raw, std::int64_t number);
  void TakeTooLong(std::int64_t number);

 private:
  void Give(TLinePuzzle read, std::int64_t number, std::string_view text);

  TTextFormat format_;
  std::deque<TReadItem>& out_;
};

}  // namespace nonagrid
