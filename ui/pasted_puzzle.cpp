#include "ui/pasted_puzzle.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <sstream>

#include "puzzle_file/collection_line_reader.h"
#include "puzzle_file/grid_file_detect.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/text_format.h"
#include "puzzle_file/text_puzzle_reader.h"

namespace nonagrid {
namespace {

// A text copied out of a page or a mail often starts with an empty line.
std::string_view WithoutLeadingLineEnds(std::string_view text) {
  const std::size_t start = text.find_first_not_of("\r\n");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::optional<TCellTexts> FirstGrid(std::string_view text) {
  std::istringstream in{std::string(text)};
  if (!LookForGridFile(in).grid) return std::nullopt;
  in.clear();
  in.seekg(0);
  TPuzzleReadResult grid = ReadPuzzleStream(in);
  if (!grid.ok()) return std::nullopt;
  ZerosForEmptyCells(grid.texts);
  return grid.texts;
}

std::optional<TCellTexts> FirstOfCollection(std::string_view text) {
  std::stringbuf source{std::string(text)};
  TCollectionLineReader lines(source);
  TTextPuzzleReader puzzles(TTextFormat::kAuto);
  TTextPuzzle puzzle;
  for (std::int64_t number = 1;; ++number) {
    const bool more = lines.ReadLine();
    if (more) {
      puzzles.Take(lines.Line(), number);
    } else {
      puzzles.Finish();
    }
    while (puzzles.Next(puzzle)) {
      if (puzzle.read) return puzzle.texts;
    }
    if (!more) return std::nullopt;
  }
}

}  // namespace

std::optional<TCellTexts> ReadPastedPuzzle(std::string_view text) {
  text = WithoutLeadingLineEnds(text);
  if (std::optional<TCellTexts> grid = FirstGrid(text)) return grid;
  return FirstOfCollection(text);
}

std::string PuzzleLine(const TCellTexts& texts) {
  std::string line;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::string& text = texts[c][r];
      line += text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] : '.';
    }
  }
  return line;
}

}  // namespace nonagrid
