// What a TPuzzleReader gives for a text, as short strings a test can compare.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "puzzle_file/puzzle_reader.h"

namespace nonagrid::test {

// "LINE:CELLS" for a puzzle ('.' an empty cell; a cell of candidates as "[123]"),
// "LINE!MESSAGE" for a fault and "LINE~MESSAGE" for a note, in the order they come; and,
// when told is given, the format the reader told.
inline std::vector<std::string> ReadEvents(const std::string& text, TTextFormat format,
                                           TTextFormat* told = nullptr) {
  std::stringbuf source(text);
  TPuzzleReader reader(source, format);
  std::vector<std::string> events;
  TReadItem read;
  while (reader.Next(read)) {
    const std::string line = std::to_string(read.line);
    if (read.kind == TReadKind::kFault) {
      events.push_back(line + "!" + read.message);
    } else if (read.kind == TReadKind::kNote) {
      events.push_back(line + "~" + read.message);
    } else {
      std::string cells;
      const TCellTexts texts = read.Texts();
      for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
          const std::string& cell = texts[c][r];
          cells += cell == " " ? "." : cell.size() == 1 ? cell : "[" + cell + "]";
        }
      }
      events.push_back(line + ":" + cells);
    }
  }
  if (told != nullptr) *told = reader.Format();
  return events;
}

}  // namespace nonagrid::test
