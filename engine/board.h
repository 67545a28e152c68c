// The candidate board the solver works on.
//
// A board has 81 cells addressed by column c (1..9, left to right) and row r (1..9, top
// to bottom). Every cell holds a candidate string: the characters still possible there,
// at most 9, kept in the order they were put in. That order is the order in which the
// search tries digits, so it is never sorted or otherwise rearranged. By the length of
// its string a cell is
//   0  emptied: nothing is possible there, the board is contradictory;
//   1  fixed: its one character is its value;
//   2+ open.
// An empty cell of the window starts as "123456789".
//
// TBoard is a plain fixed-size value (no heap): the search copies it whole to keep one
// working board per recursion level.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cell_texts.h"

namespace nonagrid {

inline constexpr int kBoardSide = 9;
inline constexpr int kCellCount = kBoardSide * kBoardSide;
inline constexpr int kMaxCandidates = 9;
inline constexpr std::string_view kAllDigits = "123456789";

// Cell index used by the engine's tables: column-major, so that walking indices 0..80 in
// order visits column 1 top to bottom, then column 2, and so on.
constexpr int CellIndex(int c, int r) { return (c - 1) * kBoardSide + (r - 1); }
// The column and the row of a cell index.
constexpr int ColumnOf(int index) { return index / kBoardSide + 1; }
constexpr int RowOf(int index) { return index % kBoardSide + 1; }

// A set of the digit characters, bit d standing for '0' + d: all a candidate string of
// distinct digits in ascending order says.
using TDigitSet = std::uint16_t;
// By CellIndex, and three spare sets that stay 0, so that 84 sets can be read four at a
// time as words.
using TDigitSets = std::array<TDigitSet, kCellCount + 3>;

class TBoard {
 public:
  // Every cell emptied (length 0).
  TBoard() = default;
  // Copies only the form the board is held in.
  TBoard(const TBoard& other) : heldAsStrings_(other.heldAsStrings_) { CopyHeldForm(other); }
  TBoard& operator=(const TBoard& other);

  std::string_view Cell(int c, int r) const { return At(CellIndex(c, r)); }
  int Length(int c, int r) const { return LengthAt(CellIndex(c, r)); }
  // Keeps the first 9 characters of text.
  void SetCell(int c, int r, std::string_view text) { SetAt(CellIndex(c, r), text); }

  // The same by cell index (see CellIndex).
  std::string_view At(int index) const {
    const TCandidates& cell = heldAsStrings_ ? cells_[index] : kDigitCells[digits_[index]];
    return {cell.chars.data(), cell.length};
  }
  int LengthAt(int index) const {
    return heldAsStrings_ ? cells_[index].length : kDigitCells[digits_[index]].length;
  }
  void SetAt(int index, std::string_view text);

  // While every cell holds distinct digits in ascending order, as typed and loaded puzzles
  // and every board of their search do, the board is held as one digit set a cell; a text
  // of any other kind stored into a cell turns it into strings for good.
  bool HoldsDigitSets() const { return !heldAsStrings_; }
  // Only while HoldsDigitSets().
  const TDigitSets& DigitSets() const { return digits_; }
  // The board of these sets, held as digit sets.
  void SetDigitSets(const TDigitSets& sets) {
    heldAsStrings_ = false;
    digits_ = sets;
  }
  // The cell holding the digits of the set in ascending order, as SetAt with that text.
  void SetDigitsAt(int index, TDigitSet digits);

  bool operator==(const TBoard& other) const;

 private:
  struct TCandidates {
    std::uint8_t length;
    std::array<char, kMaxCandidates> chars;
  };

  void CopyHeldForm(const TBoard& other);
  void HoldStrings();

  // Which of the two is the board: cells_ or digits_ (the other one is stale).
  bool heldAsStrings_ = false;
  TDigitSets digits_{};
  std::array<TCandidates, kCellCount> cells_;  // left unset until the board holds strings

  // The string of every digit set, kept to 9 characters like any text.
  static const std::array<TCandidates, 1 << 10> kDigitCells;
};

// The starting board for the texts of the window's cells: a cell holding exactly " " (one
// space) gets "123456789"; any other text is taken as it stands, cut to 9 characters. So ""
// gives an emptied cell, "0" a cell fixed to the character 0, "12" an open cell.
TBoard BoardFromCellTexts(const TCellTexts& texts);

}  // namespace nonagrid
