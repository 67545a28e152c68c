/*
 * Copies a nine-character row into the cell texts, or words the fault when it is refused. Reading
 * and wording both test the length before the characters, so the detail matches the error. A
 * refused row leaves texts and zero as they were.
 */
#include "puzzle_file/window_row.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

bool IsWindowRow(std::string_view line) {
  return line.size() == static_cast<std::size_t>(kPuzzleColumns) &&
         std::all_of(line.begin(), line.end(), IsCellCharacter);
}

TFileError ReadWindowRow(std::string_view line, int r, TCellTexts& texts, bool& zero) {
  if (line.size() != static_cast<std::size_t>(kPuzzleColumns)) {
    return TFileError::kFileFormat;
  }
  if (!IsWindowRow(line)) {
    return TFileError::kInvalidCharacter;
  }
  for (int c = 1; c <= kPuzzleColumns; ++c) {
    const char ch = line[c - 1];
    zero = zero || ch == '0';
    // texts is 0-based and column first: row 2, column 4 goes to texts[3][1].
    texts[c - 1][r - 1].assign(1, ch == '0' ? ' ' : ch);
  }
  return TFileError::kNone;
}

std::string WindowRowFaultDetail(std::string_view line, int r) {
  const std::string row = "row " + std::to_string(r);
  if (line.size() != static_cast<std::size_t>(kPuzzleColumns)) {
    return "(" + row + " has " + std::to_string(line.size()) + " characters, a row has 9)";
  }
  std::size_t c = 0;
  // Stops on the last character at the latest, so that line[c] below stays in range.
  while (c + 1 < line.size() && IsCellCharacter(line[c])) {
    ++c;
  }
  const auto byte = static_cast<unsigned char>(line[c]);
  std::string shown;
  if (byte >= 0x20 && byte < 0x7f) {
    shown = std::string("'") + line[c] + "'";
  } else {
    char hex[8];
    // A control or non-ASCII byte is shown by its value, a tab as 0x09.
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    shown = hex;
  }
  return "(" + row + ", column " + std::to_string(c + 1) + " holds " + shown +
         "; a cell is a space or a digit)";
}

}  // namespace nonagrid
