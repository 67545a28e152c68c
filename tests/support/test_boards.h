// Building and checking boards in the tests.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace nonagrid::test {

// The first easy50 puzzle, row by row, '.' an empty cell.
inline const std::string kEasyDots =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

struct TCellText {
  int c;
  int r;
  std::string text;
};

// Every cell holds fill, then each listed cell its text.
TBoard BoardOf(std::string_view fill, const std::vector<TCellText>& cells = {});

// board with the listed cells replaced.
TBoard With(TBoard board, const std::vector<TCellText>& cells);

// A puzzle line: 81 characters row by row, '.' or '0' an open cell ("123456789"), any
// other character a cell fixed to it.
TBoard BoardFromPuzzle(std::string_view line);

// A grid written cell by cell, row by row, tokens separated by white space or not at all:
// '.' an open cell "123456789", "[...]" the candidate string between the brackets ("[]"
// an emptied cell), any other character a cell fixed to it. Throws on a count other than 81.
TBoard BoardFromGrid(std::string_view grid);

// The grid notation above, one row a line.
std::string GridText(const TBoard& board);

// Every row, column and box holds the digits 1 to 9 once each.
bool IsValidSolution(const TBoard& board);

// Every cell fixed in start holds the same character in board.
bool KeepsGivens(const TBoard& board, const TBoard& start);

}  // namespace nonagrid::test

namespace nonagrid {

// So that GoogleTest prints boards as grids.
void PrintTo(const TBoard& board, std::ostream* out);

}  // namespace nonagrid
