// Grids shared by the nonagrid-solve tests, and what every one of them uses.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/board_text.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {

// The first easy50 puzzle, row by row, '0' an empty cell.
inline constexpr std::string_view kEasyPuzzle =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// A valid completed grid, row by row (the solution of kEasyPuzzle).
inline constexpr std::string_view kSolvedGrid =
    "483921657"
    "967345821"
    "251876493"
    "548132976"
    "729564138"
    "136798245"
    "372689514"
    "814253769"
    "695417382";

// A file of tests/cli/data.
inline std::string Data(const std::string& name) {
  return std::string(NONAGRID_CLI_TEST_DATA) + "/" + name;
}

// The lines of text, split at LF alone.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of text without their ends, LF or CR LF: a fixture saved on Windows reads as one
// saved on Linux.
inline std::vector<std::string> LinesWithoutCr(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}

// 81 characters, row by row: a character c at (col, row) 1-based.
inline std::string WithCell(std::string_view grid, int c, int r, char ch) {
  std::string text(grid);
  text[(r - 1) * 9 + (c - 1)] = ch;
  return text;
}

}  // namespace nonagrid::test
