// A whole puzzle on one line, as the one-line formats write it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/cell_texts.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

// A field or run of this many cells or more that is not a puzzle is one cut short or run
// long, and reported; shorter ones are ids, counts and ratings beside the puzzle.
inline constexpr std::size_t kShortestDamagedField = 31;
// Nine characters a cell, a digit or an empty mark in place of each of 1-9.
inline constexpr std::size_t kCandidateCells = 729;

enum class TLinePuzzleKind : std::uint8_t { kNone, kPuzzle, kCandidates, kDamaged };

struct TLinePuzzle {
  TLinePuzzleKind kind = TLinePuzzleKind::kNone;
  std::array<char, kPuzzleCells> cells{};        // kPuzzle: row by row, '.' an empty cell
  std::shared_ptr<const TCellTexts> candidates;  // kCandidates: each cell's digits
  std::string wanted;   // kDamaged: what the puzzle should have been, "a puzzle has 81 cells"
  bool fields = false;  // the puzzle stood in a field between commas, semicolons or quotes
};

// A plain or CSV line: 81 cells at its start and whatever after them, 81 cells with spaces
// for the empty ones, the first field of 81 cells, or 729 candidate cells. raw is the line
// as it came, without its line end.
TLinePuzzle ReadPlainLine(std::string_view raw);

// HoDoKu's library line, :type:candidates:cells:...: the cells field holds 81 cells, a '+'
// marking the digit after it as placed while solving, which the puzzle as set leaves empty.
// kNone when text is no library line.
TLinePuzzle ReadLibraryLine(std::string_view text);

// OpenSudoku's <game data="81 cells" .../>: each data attribute of text in turn, however
// many one line holds.
void ReadGameData(std::string_view text, const std::function<void(const TLinePuzzle&)>& take);

}  // namespace nonagrid
