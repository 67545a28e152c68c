// The characters of the puzzle formats: the grid file (9 lines of 9 characters) and the
// collection (one puzzle a line).
#pragma once

namespace nonagrid {

inline constexpr int kPuzzleRows = 9;
inline constexpr int kPuzzleColumns = 9;

// A space for an empty cell or a digit 0-9: what a grid file's cell may hold.
constexpr bool IsCellCharacter(char ch) { return ch == ' ' || (ch >= '0' && ch <= '9'); }

// LF, or CR, which ends a line on its own or as the first half of CR LF.
constexpr bool IsLineEnd(char ch) { return ch == '\n' || ch == '\r'; }

}  // namespace nonagrid
