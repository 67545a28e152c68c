// One line of a grid, as each grid format writes its rows, frames and separators.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nonagrid {

enum class TGridRowStyle : std::uint8_t {
  kPlain,   // nine cells together: ..3.2.6..  (rows, .sdk)
  kGroups,  // three groups of three between bars: |..3|.2.|6..|  (Simple Sudoku)
  kSpaced,  // cells between spaces, tabs or bars: | . . 3 | . 2 . | 6 . . |, 0 0 3  0 2 0 ...
  kCommas,  // cells between commas or semicolons, an empty field an empty cell: 0,0,3,,2,...
};

enum class TGridLineKind : std::uint8_t {
  kRow,         // nine cells
  kBadRow,      // written as a row of this style, but not nine cells, or a row with a bad cell
  kStray,       // cells that make no row, as a one-line puzzle: a fault of its own
  kSeparator,   // a frame or a separator between bands: frame characters, no cells in place
  kCandidates,  // nine groups of candidate digits between spaces: a solver's working grid
  kOther,       // a title, a header, another format's line
};

struct TGridLine {
  TGridLineKind kind = TGridLineKind::kOther;
  std::array<char, 9> cells{};  // kRow: '1'-'9' a given, '.' an empty cell
};

// text is a line that is not blank, without the spaces around it.
TGridLine ReadGridLine(TGridRowStyle style, std::string_view text);

}  // namespace nonagrid
