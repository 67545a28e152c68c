// Reading grids of nine rows, line by line, by the structure of their format: rows make
// bands, bands make a grid, and where a damaged grid ends tells where the next one begins.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "puzzle_file/grid_line.h"
#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/read_item.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {

// A grid is one block of nine rows, or three blocks of three apart by a blank line or a
// separator; grids follow one another after a title, a blank line, a frame or nothing. A
// block of nine rows is a grid when it ends there; eighteen rows in a block show grids
// written one after another, read nine rows at a time from then on. Blocks that make no
// grid are a fault at their first faulty row (or the first row of a block of the wrong
// size), and the blocks still owed to a banded grid gone wrong are passed over with it, so
// the next grid is read whole. A progress grid after its puzzle is skipped in Simple
// Sudoku's files, the sections after [Puzzle] in .sdk files, and everywhere a complete grid
// right after the puzzle it solves. At most two grids' rows are held.
class TGridGrammar {
 public:
  // format is one of the grid formats: rows, sdk, ss, boxed, spaced, commas.
  TGridGrammar(TTextFormat format, std::deque<TReadItem>& out);

  // raw: line number, without its line end.
  void Take(std::string_view raw, std::int64_t number);
  void TakeTooLong(std::int64_t number);
  void Finish();

 private:
  struct TRow {
    std::int64_t line = 0;
    bool bad = false;
    std::array<char, 9> cells{};
  };

  void TakeGridLine(const TGridLine& read, std::int64_t number);
  void TakeRow(const TRow& row);
  void EndBlock(bool gridBreak);
  void GridBreak();
  void Damaged(std::int64_t line, int blocksSeen, bool gridBreak);
  void CompleteFirstNine();
  void Complete(const TRow* rows);
  void Fault(std::int64_t line, std::string_view wanted);
  bool Section(std::string_view text);

  TTextFormat format_;
  TGridRowStyle style_;
  std::deque<TReadItem>& out_;

  // Of the grid under way: its bands, then the block under way. A block of nine rows is held
  // until it ends, or until nine more rows show it to be grids one after another.
  std::array<TRow, 18> rows_{};
  int bandRows_ = 0;  // rows of the grid's finished bands
  int bands_ = 0;
  int blockRows_ = 0;          // rows of the block under way not yet given as a grid
  bool runOfGrids_ = false;    // the block under way has given grids of nine rows
  bool blockTainted_ = false;  // the block began as a band that ran long, a fault given
  int owedBlocks_ = 0;         // blocks still to pass over of a grid gone wrong
  bool skippingSection_ = false;
  // The last puzzle read, while nothing but blank and frame lines came after it.
  bool afterGrid_ = false;
  std::array<char, kPuzzleCells> lastGrid_{};
};

}  // namespace nonagrid
