// One line of a puzzle collection: one puzzle a line, its first 81 characters row by row.
#pragma once

#include <string>
#include <string_view>

#include "engine/cell_texts.h"

namespace nonagrid {

enum class TCollectionLine {
  kPuzzle,      // the cell texts have been filled in
  kSkipped,     // an empty line or a comment (starting with '#')
  kNotAPuzzle,  // anything else: shorter than 81 characters or a bad character in them
};

inline constexpr int kCollectionPuzzleLength = 81;

// A cell as collections write it: '1'-'9' a given, and '.', '0', '*', '_' or '-' an empty
// cell. Gives the digit, '.' for an empty cell, or '\0' for any other character.
constexpr char CellOfMark(char mark) {
  if (mark >= '1' && mark <= '9') {
    return mark;
  }
  const bool empty = mark == '.' || mark == '0' || mark == '*' || mark == '_' || mark == '-';
  return empty ? '.' : '\0';
}

// The same as the window's cell text: " " for an empty cell. False, leaving text alone, for
// any other character.
bool CellTextOfMark(char mark, std::string& text);

// line is one line without its line end; a CR at its end is not part of it. Of the first 81
// characters, each is a cell as CellTextOfMark reads it; whatever
// follows the 81st character, often a rating, is ignored. texts is written only for
// kPuzzle.
TCollectionLine ParseCollectionLine(std::string_view line, TCellTexts& texts);

}  // namespace nonagrid
