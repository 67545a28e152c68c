/*
 * Keeps a board in one of two forms, digit sets or strings, and compares boards across them. SetAt
 * stays with sets while ToDigitSet accepts the text; the first text it refuses makes HoldStrings
 * convert every cell. Sets are turned into text through the kDigitCells table, so readers need not
 * know the form.
 */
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

namespace {

// Fails unless every character is a digit greater than all before it.
bool ToDigitSet(std::string_view text, TDigitSet& set) {
  set = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    const auto bit = static_cast<TDigitSet>(1u << (ch - '0'));
    // A bit above all earlier ones exceeds their sum: in "13" 8 > 2 passes, in "31" 2 <= 8 fails,
    // and a repeated digit fails too.
    if (bit <= set) return false;
    set |= bit;
  }
  return true;
}

}  // namespace

TBoard& TBoard::operator=(const TBoard& other) {
  heldAsStrings_ = other.heldAsStrings_;
  CopyHeldForm(other);
  return *this;
}

void TBoard::CopyHeldForm(const TBoard& other) {
  // Tests this board's own flag, so callers copy the flag first.
  if (heldAsStrings_) {
    cells_ = other.cells_;
  } else {
    digits_ = other.digits_;
  }
}

void TBoard::SetAt(int index, std::string_view text) {
  // Cut before the test, so characters past the ninth cannot force the string form.
  text = text.substr(0, kMaxCandidates);
  if (!heldAsStrings_) {
    TDigitSet set;
    if (ToDigitSet(text, set)) {
      digits_[index] = set;
      return;
    }
    // Has to come before the write below, because it overwrites all of cells_.
    HoldStrings();
  }
  TCandidates& cell = cells_[index];
  cell.length = static_cast<std::uint8_t>(text.size());
  std::copy_n(text.begin(), cell.length, cell.chars.begin());
}

void TBoard::SetDigitsAt(int index, TDigitSet digits) {
  if (heldAsStrings_) {
    cells_[index] = kDigitCells[digits];
  } else {
    digits_[index] = digits;
  }
}

void TBoard::HoldStrings() {
  for (int index = 0; index < kCellCount; ++index) cells_[index] = kDigitCells[digits_[index]];
  heldAsStrings_ = true;
}

bool TBoard::operator==(const TBoard& other) const {
  // Boards in different forms are equal when their texts match cell by cell.
  if (!heldAsStrings_ && !other.heldAsStrings_) return digits_ == other.digits_;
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
