// The characters of the puzzle formats: the window's grid file (9 lines of 9 characters) and
// the collections.
#pragma once

#include <cstddef>

namespace nonagrid {

inline constexpr int kPuzzleRows = 9;
inline constexpr int kPuzzleColumns = 9;
inline constexpr std::size_t kPuzzleCells = 81;

// A space for an empty cell or a digit 0-9: what a grid file's cell may hold.
constexpr bool IsCellCharacter(char ch) { return ch == ' ' || (ch >= '0' && ch <= '9'); }

// LF, or CR, which ends a line on its own or as the first half of CR LF.
constexpr bool IsLineEnd(char ch) { return ch == '\n' || ch == '\r'; }

// '1'-'9': a given.
constexpr bool IsGivenDigit(char ch) { return ch >= '1' && ch <= '9'; }

// A cell as collections write it: '1'-'9' a given, and '.', '0', '*', '_' or '-' an empty
// cell. Gives the digit, '.' for an empty cell, or '\0' for any other character.
constexpr char CellOfMark(char mark) {
  if (IsGivenDigit(mark)) {
    return mark;
  }
  const bool empty = mark == '.' || mark == '0' || mark == '*' || mark == '_' || mark == '-';
  return empty ? '.' : '\0';
}

}  // namespace nonagrid
