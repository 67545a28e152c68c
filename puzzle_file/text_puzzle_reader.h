// Reading the puzzles of a text collection line by line, whichever of the common formats it
// is kept in: one puzzle a line (plain, a CSV field, an OpenSudoku tag, a HoDoKu library
// line), or grids of nine rows of nine cells, written plain ("..3.2.6.."), between bars and
// spaces ("|..3|.2.|6..|", "| . . 3 | . 2 . | 6 . . |", "0 0 3 0 2 0 6 0 0") or commas,
// with frame lines, separators or blank lines between their bands. Lines may be fed as they
// arrive: at most one grid is held.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/cell_texts.h"
#include "puzzle_file/text_format.h"
#include "puzzle_file/text_line.h"

namespace nonagrid {

struct TTextPuzzle {
  bool read = false;      // false: the lines from line on could not be read as a puzzle
  std::int64_t line = 0;  // the first line of the puzzle, or the first faulty one
  TCellTexts texts;       // when read: the window's cell texts, " " an empty cell
};

// Lines that hold no puzzle and do not look like one gone wrong are titles, headers,
// comments, frames or markup, and are passed over. Reported as faults are only: a grid
// that ends before its ninth row (a title, comment, header or a blank or frame line inside
// a band ends it), a grid with a row of the wrong length, and a one-line puzzle with too few
// cells or a bad one. A grid of candidates, the sections of a .sdk file after its puzzle,
// and a grid that keeps the givens of the grid just before it and fills in more cells (a
// progress grid or a solution, with nothing but blank and frame lines between) are
// a solver's working and are skipped.
class TTextPuzzleReader {
 public:
  // kAuto takes every format at once; any other format takes only its own lines (kGrid
  // is read elsewhere and takes none).
  explicit TTextPuzzleReader(TTextFormat format) : format_(format) {}

  // line: the next line, numbered number, without its line end; a CR at its end, trailing
  // spaces and tabs are not part of it.
  void Take(std::string_view line, std::int64_t number);
  // The input has ended: a grid under way is a fault.
  void Finish();
  // Hands out the puzzles and faults in input order; false when none is waiting.
  bool Next(TTextPuzzle& puzzle);

 private:
  struct TRow {
    std::int64_t line = 0;
    bool faulty = false;
    bool candidates = false;
    bool window = false;  // the window's kind, a space an empty cell
    std::array<char, 9> cells{};
  };

  bool Takes(TLineForm form) const;
  void TakeShaped(const TTextLine& read, std::int64_t number);
  void AddRow(const TRow& row);
  void BandBreak();
  void EndGrid();
  void GridDone();
  void Fault(std::int64_t number);
  void Emit(std::int64_t number, const std::array<char, kPuzzleCells>& cells);

  TTextFormat format_;
  std::deque<TTextPuzzle> ready_;
  bool skippingSection_ = false;  // in a .sdk section after the puzzle
  // The grid under way: its rows so far, faulty ones included.
  std::array<TRow, 9> rows_{};
  int rowCount_ = 0;
  bool brokenAfterThird_ = false;  // a blank or frame line between its first two bands
  bool brokenAfterSixth_ = false;
  bool windowRows_ = false;            // it holds rows of the window's kind, a space an empty cell
  std::int64_t rowLikeLine_ = 0;       // a line before it that looked like a damaged row
  std::int64_t suspectFirstLine_ = 0;  // that line, when the grid began just after it
  // The last grid read, while nothing but blank and frame lines has come after it.
  bool afterGrid_ = false;
  std::array<char, kPuzzleCells> lastGrid_{};
};

}  // namespace nonagrid
