// Reading the puzzles of a text collection line by line, whichever of the common formats it
// is kept in: one puzzle a line, grids of nine lines of nine (after a title line such as
// "Grid 01", a .sdk file's "[Puzzle]" line, or a blank line), Simple Sudoku's framed grids
// (|.3.|4..|...| between frame lines) and boxed grids with spaces between the cells
// (| . . 3 | . 2 . | 6 . . |). Lines may be fed as they arrive: at most one grid is held.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/cell_texts.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {

struct TTextPuzzle {
  bool read = false;         // false: the lines from line on could not be read as a puzzle
  std::int64_t line = 0;     // the first line of the puzzle, or the first faulty one
  TCellTexts texts;          // when read: the window's cell texts, " " an empty cell
};

// Empty lines, lines of spaces and lines starting with '#' (a .sdk file's header lines
// among them) are skipped, and so are frame lines ("*-----------*", "|---+---+---|",
// "+-------+-------+-------+"). Every other line ends up in a puzzle, or in a fault: a line
// that is neither a puzzle, a row nor the title of a grid that follows it, or a grid that
// has a faulty row or ends early. A grid with a faulty row still takes nine rows, so that
// the grid after it is read as it should be.
class TTextPuzzleReader {
 public:
  // kAuto takes every format at once; any other format takes only its own lines (kGrid
  // is read elsewhere and takes none).
  explicit TTextPuzzleReader(TTextFormat format) : format_(format) {}

  // line: the next line, numbered number, without its line end; a CR at its end, trailing
  // spaces and tabs are not part of it. Only its first 81 characters are looked at.
  void Take(std::string_view line, std::int64_t number);
  // The input has ended: a grid under way is a fault.
  void Finish();
  // Hands out the puzzles and faults in input order; false when none is waiting.
  bool Next(TTextPuzzle& puzzle);

 private:
  // kRefused: a line of another format than the one named; kOther: a title, if a grid
  // follows.
  enum class TLineKind { kSkipped, kOneLine, kRow, kFrame, kFaultyRow, kRefused, kOther };

  using TRowMarks = std::array<char, 9>;

  TLineKind Classify(std::string_view line, TCellTexts& oneLine, TRowMarks& row) const;
  static TLineKind OddLineKind(std::string_view line);
  bool Takes(TLineKind kind, bool framed) const;
  void AddRow(std::int64_t number, const TRowMarks* row);
  void EndGridEarly();
  void DropTitle();
  void Fault(std::int64_t number);

  TTextFormat format_;
  std::deque<TTextPuzzle> ready_;
  // The grid under way: its rows so far, faulty ones included.
  int rows_ = 0;
  std::int64_t gridLine_ = 0;
  std::int64_t faultyLine_ = 0;  // its first faulty row; 0 while there is none
  TCellTexts grid_;
  std::int64_t titleLine_ = 0;  // a line that is no puzzle unless a grid follows it
};

}  // namespace nonagrid
