// The text formats collections are kept in, by the names the companion knows them by.
#pragma once

#include <array>
#include <string_view>

namespace nonagrid {

enum class TTextFormat {
  kAuto,        // told once from the opening (docs/formats.md)
  kGrid,        // the window's grid file: 9 lines of 9 spaces or digits, read as Load reads it
  kLine,        // one puzzle a line, 81 characters row by row
  kRows,        // grids of nine lines of nine, after titles, blank lines or nothing
  kSdk,         // the rows of a .sdk file, after '#' header lines and a "[Puzzle]" line; the
                // sections after it ([State], [PencilMarks], [Colours]) are skipped
  kSs,          // framed rows as Simple Sudoku writes them: |.3.|4..|...|; a progress grid or
                // a grid of candidates after the puzzle is skipped
  kBoxed,       // rows with spaces and bars between the cells: | . . 3 | . 2 . | 6 . . |
  kSpaced,      // rows of cells between spaces or tabs: 0 0 3 0 2 0 6 0 0
  kCommas,      // rows of cells between commas: 0,0,3,0,2,0,6,0,0
  kCsv,         // a CSV line, its first field of 81 cells the puzzle, after a header line
  kOpenSudoku,  // OpenSudoku's XML: <game data="81 cells" .../>
  kHodoku,      // HoDoKu's library lines: :0000:x:81 cells:::
};

struct TTextFormatName {
  std::string_view name;
  TTextFormat format;
};

inline constexpr std::array<TTextFormatName, 12> kTextFormatNames{{
    {"auto", TTextFormat::kAuto},
    {"grid", TTextFormat::kGrid},
    {"line", TTextFormat::kLine},
    {"rows", TTextFormat::kRows},
    {"sdk", TTextFormat::kSdk},
    {"ss", TTextFormat::kSs},
    {"boxed", TTextFormat::kBoxed},
    {"spaced", TTextFormat::kSpaced},
    {"commas", TTextFormat::kCommas},
    {"csv", TTextFormat::kCsv},
    {"opensudoku", TTextFormat::kOpenSudoku},
    {"hodoku", TTextFormat::kHodoku},
}};

}  // namespace nonagrid
