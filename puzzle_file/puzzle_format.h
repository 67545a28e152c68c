// Rules of the puzzle text format shared by the reader and the writer (see puzzle_file.h).
#pragma once

#include <string_view>

namespace nonagrid {

inline constexpr int kPuzzleRows = 9;
inline constexpr int kPuzzleColumns = 9;

inline constexpr std::string_view kFileAccessError = "File access error";
inline constexpr std::string_view kFileFormatError = "File format error";
inline constexpr std::string_view kInvalidCharacterError = "Invalid character in format";

// A space for an empty cell or a digit 0-9.
constexpr bool IsCellCharacter(char ch) { return ch == ' ' || (ch >= '0' && ch <= '9'); }

}  // namespace nonagrid
