// What one line of a puzzle collection holds, told by its shape alone: a whole puzzle (81
// cells, as a plain line, a CSV field, an OpenSudoku <game data="..."/> tag or a HoDoKu
// library line), one row of a grid (nine cells, plain or between bars, spaces or commas), a
// frame or separator, a .sdk section header, a comment, or a title. The reader of the
// collection puts the rows together into grids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nonagrid {

enum class TLineShape : std::uint8_t {
  kBlank,       // empty, or spaces and tabs only
  kComment,     // starts with '#': a note, or a .sdk header line (#A, #D, ...)
  kSection,     // "[Name]", a section of a .sdk file; puzzleSection tells "[Puzzle]"
  kFrame,       // frame characters only (- + = * | _ ~ and spaces) at any length, or one
                // character repeated: a frame or a separator, never a puzzle
  kMarkup,      // an XML tag that holds no puzzle
  kPuzzle,      // a whole puzzle: cells holds its 81 cells
  kRow,         // nine cells: cells holds them
  kCandidates,  // nine groups of candidate digits: a row of a solver's working grid
  kRowLike,     // cells, bars and the like, but not nine cells, and no word: a damaged row
                // inside a grid, else perhaps a title
  kDamaged,     // a whole puzzle gone wrong: a long run of cells, or 81 with a bad one
  kTitle,       // anything else: words, a header
};

// How a puzzle or a row is written, so that a format named on the command line can take
// only its own.
enum class TLineForm : std::uint8_t {
  kNone,
  kLine,       // 81 cells at the start of the line
  kCsv,        // 81 cells as a field between commas or semicolons, quoted or not
  kXml,        // <game data="81 cells" .../>
  kHodoku,     // :0000:x:81 cells:::
  kPlainRow,   // ..3.2.6..
  kWindowRow,  // nine spaces or digits, a space an empty cell: the window's own row
  kFramedRow,  // |..3|.2.|6..|, | . . 3 | . 2 . | 6 . . |, 0 0 3 0 2 0 6 0 0
  kCommaRow,   // 0,0,3,0,2,0,6,0,0
};

inline constexpr std::size_t kPuzzleCells = 81;

struct TTextLine {
  TLineShape shape = TLineShape::kTitle;
  TLineForm form = TLineForm::kNone;
  bool puzzleSection = false;  // kSection: the section is "[Puzzle]"
  bool nineSpaces = false;     // kBlank: exactly nine spaces, an empty row of the window's
  // kPuzzle: the 81 cells row by row; kRow: the first nine. '1'-'9' a given, '.' an empty
  // cell.
  std::array<char, kPuzzleCells> cells{};
};

// line is one line without its line end; trailing spaces, tabs and a CR are not part of it.
TTextLine ReadTextLine(std::string_view line);

}  // namespace nonagrid
