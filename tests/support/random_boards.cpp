/*
 * Makes test boards from one fixed solved grid or from draws alone, taking each decision from
 * Below. The methods share one generator, so a draw added, dropped or moved shifts what follows
 * for the same seed. PartlyFilled and Narrowed are the bases that the other methods, except
 * AnyDigitSets, alter.
 */
#include "tests/support/random_boards.h"

#include <string>
#include <string_view>
#include <utility>

#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

constexpr char kSolution[] =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

}  // namespace

TBoard TRandomBoards::PartlyFilled(unsigned openPercent) {
  TBoard board = BoardFromPuzzle(kSolution);
  for (int index = 0; index < kCellCount; ++index) {
    if (Below(100) < openPercent) board.SetAt(index, kAllDigits);
  }
  return board;
}

TBoard TRandomBoards::WithAWrongGiven(unsigned openPercent) {
  TBoard board = PartlyFilled(openPercent);
  for (;;) {
    const int index = static_cast<int>(Below(kCellCount));
    if (board.LengthAt(index) != 1) continue;
    // Moves 1 to 8 places round the nine digits, so the old digit cannot come back: '7' with a
    // draw of 4 gives (6 + 1 + 4) % 9 = 2, which is '3'.
    const char wrong = static_cast<char>('1' + (board.At(index)[0] - '1' + 1 + Below(8)) % 9);
    board.SetAt(index, std::string(1, wrong));
    return board;
  }
}

TBoard TRandomBoards::Narrowed() {
  TBoard board;
  for (int i = 0; i < kCellCount; ++i) {
    const char digit = kSolution[i];
    std::string cell;
    for (char d = '1'; d <= '9'; ++d) {
      // The solution digit falls through to the second draw when the first drops it, so it stays
      // with a chance of 29 in 30; the others stay with 1 in 3.
      if ((d == digit && Below(20) != 0) || Below(3) == 0) cell += d;
    }
    board.SetCell(i % 9 + 1, i / 9 + 1, cell);
  }
  return board;
}

TBoard TRandomBoards::NarrowedWithZeros() {
  TBoard board = Narrowed();
  for (int index = 0; index < kCellCount; ++index) {
    const std::string_view cell = board.At(index);
    if (cell.empty() || Below(5) == 0) board.SetAt(index, "0" + std::string(cell));
  }
  return board;
}

TBoard TRandomBoards::AnyDigitSets() {
  TBoard board;
  for (int index = 0; index < kCellCount; ++index) {
    // Drawn once a cell, so that cells differ in how full they are; 0 leaves the cell empty.
    const unsigned keepIn10 = Below(11);
    std::string cell;
    for (char d = '0'; d <= '9'; ++d) {
      if (Below(10) < keepIn10 && (d != '0' || Below(4) == 0)) cell += d;
    }
    board.SetAt(index, cell);
  }
  return board;
}

TBoard TRandomBoards::AnyStrings() {
  TBoard board = Narrowed();
  for (int index = 0; index < kCellCount; ++index) {
    std::string cell(board.At(index));
    // Shuffles from the end; Below(i) may pick i - 1 itself, so a character can stay in place.
    for (std::size_t i = cell.size(); i > 1; --i) std::swap(cell[i - 1], cell[Below(i)]);
    if (Below(10) == 0 && cell.size() < 9) cell += cell.empty() ? 'x' : cell[0];
    board.SetAt(index, cell);
  }
  return board;
}

}  // namespace nonagrid::test
