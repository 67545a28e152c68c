// The 81 texts of the window's cells, the form in which puzzles reach the engine from the
// window and from files.
#pragma once

#include <array>
#include <string>

namespace nonagrid {

// Indexed [c - 1][r - 1], column first like every grid of the program. A text is normally
// one character, " " for an empty cell or a digit, but may be empty or longer (a cell
// cleared with Delete, or text pasted in).
using TCellTexts = std::array<std::array<std::string, 9>, 9>;

}  // namespace nonagrid
