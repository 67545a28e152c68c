/*
 * Converts between boards and the two text notations of the tests, and checks finished boards
 * against the rules. The parsers turn positions into one-based (column, row) pairs, column first,
 * and reject input with too few cells by throwing. GridText writes the notation BoardFromGrid
 * reads, and PrintTo uses it for failure messages. IsValidSolution gets the cells of each row,
 * column and box from UnitCells.
 */
#include "tests/support/test_boards.h"

#include <stdexcept>

namespace nonagrid::test {

TBoard BoardOf(std::string_view fill, const std::vector<TCellText>& cells) {
  TBoard board;
  for (int index = 0; index < kCellCount; ++index) board.SetAt(index, fill);
  return With(board, cells);
}

TBoard With(TBoard board, const std::vector<TCellText>& cells) {
  // Cells are set in list order, so the last entry wins when a cell is listed twice.
  for (const TCellText& cell : cells) board.SetCell(cell.c, cell.r, cell.text);
  return board;
}

TBoard BoardFromPuzzle(std::string_view line) {
  // Only a short line is refused; characters after the first 81 are ignored.
  if (line.size() < static_cast<std::size_t>(kCellCount)) {
    throw std::invalid_argument("a puzzle line needs 81 characters");
  }
  TBoard board;
  for (int i = 0; i < kCellCount; ++i) {
    const char ch = line[i];
    // Index 40 gives column 40 % 9 + 1 = 5 and row 40 / 9 + 1 = 5, the middle cell.
    const int c = i % kBoardSide + 1;
    const int r = i / kBoardSide + 1;
    if (ch == '.' || ch == '0') {
      board.SetCell(c, r, kAllDigits);
    } else {
      board.SetCell(c, r, std::string_view(&line[i], 1));
    }
  }
  return board;
}

TBoard BoardFromGrid(std::string_view grid) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const char ch = grid[i];
    if (ch == ' ' || ch == '\n' || ch == '\t') continue;
    if (ch == '[') {
      const std::size_t close = grid.find(']', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed [");
      texts.emplace_back(grid.substr(i + 1, close - i - 1));
      // Goes on from the closing bracket, which the loop's ++i then passes. For "[27]" at i = 5,
      // close is 8 and the text taken is substr(6, 2), "27".
      i = close;
    } else if (ch == '.') {
      texts.emplace_back(kAllDigits);
    } else {
      // A '0' lands here as a cell holding "0", unlike in BoardFromPuzzle, where it opens the
      // cell.
      texts.emplace_back(1, ch);
    }
  }
  if (texts.size() != static_cast<std::size_t>(kCellCount)) {
    throw std::invalid_argument("a grid needs 81 cells, got " + std::to_string(texts.size()));
  }
  TBoard board;
  for (int i = 0; i < kCellCount; ++i) {
    board.SetCell(i % kBoardSide + 1, i / kBoardSide + 1, texts[i]);
  }
  return board;
}

std::string GridText(const TBoard& board) {
  std::string text;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const std::string_view cell = board.Cell(c, r);
      if (cell.size() == 1) {
        // An emptied cell fails both this test and the next and is written "[]".
        text += cell;
      } else if (cell == kAllDigits) {
        text += '.';
      } else {
        text += '[';
        text += cell;
        text += ']';
      }
      text += c < kBoardSide ? ' ' : '\n';
    }
  }
  return text;
}

namespace {

// The nine cells of unit u (0..8 rows, 9..17 columns, 18..26 boxes) as (c, r).
std::vector<std::pair<int, int>> UnitCells(int u) {
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < kBoardSide; ++i) {
    if (u < 9) {
      cells.emplace_back(i + 1, u + 1);
    } else if (u < 18) {
      cells.emplace_back(u - 9 + 1, i + 1);
    } else {
      const int box = u - 18;
      // Evaluated left to right, so box / 3 * 3 is the box's first row counted from 0. Unit 22 is
      // box 4, and its cell i = 5 is column 3 + 2 + 1 = 6, row 3 + 1 + 1 = 5.
      cells.emplace_back(box % 3 * 3 + i % 3 + 1, box / 3 * 3 + i / 3 + 1);
    }
  }
  return cells;
}

}  // namespace

bool IsValidSolution(const TBoard& board) {
  for (int u = 0; u < 27; ++u) {
    std::string seen;
    for (const auto& [c, r] : UnitCells(u)) {
      const std::string_view cell = board.Cell(c, r);
      if (cell.size() != 1 || cell[0] < '1' || cell[0] > '9') return false;
      // Nine cells that hold digits 1 to 9 without a repeat must hold each once, so no count is
      // needed at the end.
      if (seen.find(cell[0]) != std::string::npos) return false;
      seen += cell[0];
    }
  }
  return true;
}

bool KeepsGivens(const TBoard& board, const TBoard& start) {
  for (int index = 0; index < kCellCount; ++index) {
    // Cells of start with no character or several are not compared, so board may hold anything
    // there.
    if (start.LengthAt(index) == 1 && board.At(index) != start.At(index)) return false;
  }
  return true;
}

}  // namespace nonagrid::test

namespace nonagrid {

void PrintTo(const TBoard& board, std::ostream* out) { *out << '\n' << test::GridText(board); }

}  // namespace nonagrid
