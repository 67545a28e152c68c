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

class TBoard {
 public:
  // Every cell emptied (length 0).
  TBoard() = default;

  std::string_view Cell(int c, int r) const { return At(CellIndex(c, r)); }
  int Length(int c, int r) const { return cells_[CellIndex(c, r)].length; }
  // Keeps the first 9 characters of text.
  void SetCell(int c, int r, std::string_view text) { SetAt(CellIndex(c, r), text); }

  // The same by cell index (see CellIndex).
  std::string_view At(int index) const {
    const TCandidates& cell = cells_[index];
    return {cell.chars.data(), cell.length};
  }
  int LengthAt(int index) const { return cells_[index].length; }
  void SetAt(int index, std::string_view text);
  // The same as SetAt with the digits of a set in ascending order, bit d standing for the
  // character '0' + d (bits 0..9), from a table: the search over digit sets stores many
  // cells between two boards it shows.
  void SetDigitsAt(int index, std::uint16_t digits) { cells_[index] = kDigitCells[digits]; }

  bool operator==(const TBoard& other) const;

 private:
  struct TCandidates {
    std::uint8_t length = 0;
    std::array<char, kMaxCandidates> chars{};
  };
  std::array<TCandidates, kCellCount> cells_{};

  static const std::array<TCandidates, 1 << 10> kDigitCells;
};

// The starting board for the texts of the window's cells: a cell holding exactly " " (one
// space) gets "123456789"; any other text is taken as it stands, cut to 9 characters. So ""
// gives an emptied cell, "0" a cell fixed to the character 0, "12" an open cell.
TBoard BoardFromCellTexts(const TCellTexts& texts);

}  // namespace nonagrid
