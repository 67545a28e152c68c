#include "engine/board.h"

#include <algorithm>

namespace nonagrid {

constinit const std::array<TBoard::TCandidates, 1 << 10> TBoard::kDigitCells = [] {
  std::array<TCandidates, 1 << 10> cells{};
  for (std::size_t digits = 0; digits < cells.size(); ++digits) {
    for (int digit = 0; digit <= 9; ++digit) {
      TCandidates& cell = cells[digits];
      // Kept to 9 characters like any text; no cell ever holds all ten digits.
      if ((digits & (1u << digit)) != 0 && cell.length < kMaxCandidates) {
        cell.chars[cell.length++] = static_cast<char>('0' + digit);
      }
    }
  }
  return cells;
}();

void TBoard::SetAt(int index, std::string_view text) {
  TCandidates& cell = cells_[index];
  cell.length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), kMaxCandidates));
  std::copy_n(text.begin(), cell.length, cell.chars.begin());
}

bool TBoard::operator==(const TBoard& other) const {
  for (int index = 0; index < kCellCount; ++index) {
    if (At(index) != other.At(index)) return false;
  }
  return true;
}

TBoard BoardFromCellTexts(const TCellTexts& texts) {
  TBoard board;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const std::string& text = texts[c - 1][r - 1];
      board.SetCell(c, r, text == " " ? kAllDigits : std::string_view(text));
    }
  }
  return board;
}

}  // namespace nonagrid
