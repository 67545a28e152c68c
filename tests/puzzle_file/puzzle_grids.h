// Grids for the puzzle file tests, written as the 9 rows of a file.
#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/cell_texts.h"

namespace nonagrid::test {

using Rows = std::array<std::string, 9>;

// A puzzle whose rows and columns all differ, so that a grid read or written with rows and
// columns swapped shows. tests/puzzle_file/data/grid_*.txt hold it too.
inline const Rows kPuzzleRows = {"27 5 94  ", "51   6 7 ", "4362 8  9", " 851  3  ", "1  3    5",
                                 " 6  8 1  ", "  1      ", "  3    51", " 2 851 43"};

// The files in tests/puzzle_file/data that hold kPuzzleRows.
inline const std::array<std::string, 5> kPuzzleFixtures = {
    "grid_crlf.txt", "grid_lf.txt", "grid_cr.txt", "grid_extra_lines.txt", "grid_ctrl_z.txt"};

inline std::string Fixture(const std::string& name) {
  return std::string(NONAGRID_PUZZLE_FIXTURES) + "/" + name;
}

// A test name made of a fixture's file name.
inline std::string FixtureName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param.substr(0, info.param.find('.'));
}

// The rows joined, each followed by line_end.
inline std::string Join(const Rows& rows, const std::string& line_end) {
  std::string text;
  for (const std::string& row : rows) text += row + line_end;
  return text;
}

// kPuzzleRows as a saved file.
inline const std::string kPuzzleFile = Join(kPuzzleRows, "\r\n");
// Another grid, to tell a replaced file from the one that was there.
inline const Rows kOtherRows = {"1        ", " 2       ", "  3      ", "   4     ", "    5    ",
                                "     6   ", "      7  ", "       8 ", "        0"};
inline const std::string kOtherFile = Join(kOtherRows, "\r\n");

// Cell (c, r) holds character c of row r.
inline TCellTexts TextsFromRows(const Rows& rows) {
  TCellTexts texts;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) texts[c - 1][r - 1] = rows[r - 1].substr(c - 1, 1);
  }
  return texts;
}

}  // namespace nonagrid::test
