// The small questions about a line's characters that every format's reading asks.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

constexpr bool IsBlankCharacter(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\x1a';
}
constexpr bool IsCellMark(char ch) { return CellOfMark(ch) != '\0'; }
// The empty marks that also draw frames and separators.
constexpr bool IsDashMark(char ch) { return ch == '-' || ch == '_' || ch == '*'; }
constexpr bool IsFrameCharacter(char ch) {
  return IsDashMark(ch) || ch == '+' || ch == '=' || ch == '|' || ch == '~' || ch == ' ' ||
         ch == '\t';
}

// Without the spaces, tabs, CRs and Ctrl-Z bytes around it.
inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankCharacter(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsBlankCharacter(text.front())) text.remove_prefix(1);
  return text;
}

inline bool AllOf(std::string_view text, bool (*test)(char)) {
  return std::all_of(text.begin(), text.end(), test);
}

// Two letters in a row: a title, a header or a note, never cells gone wrong.
inline bool HasWord(std::string_view text) {
  return std::adjacent_find(text.begin(), text.end(), [](char a, char b) {
           return std::isalpha(static_cast<unsigned char>(a)) != 0 &&
                  std::isalpha(static_cast<unsigned char>(b)) != 0;
         }) != text.end();
}

// A cell that is no dash: a digit, '.' or '0'. A line of dashes alone is a frame unless its
// structure makes it a row.
inline bool HasPlainCell(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char ch) { return IsCellMark(ch) && !IsDashMark(ch); });
}

}  // namespace nonagrid
