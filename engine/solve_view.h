// The view a search reports to: the two calls whoever watches a search implements.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace nonagrid {

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kRed = 0x0000FF;

// What the search reports to whoever watches it. A level of the search shows its narrowed
// board; when it guesses, it colours the chosen cell red, and for each digit it tries shows
// the board with that digit in the cell before descending. After every failed descent it
// colours the cell black and shows the level's board as it was given; once its last digit
// has failed it colours the cell black once more and returns. So a level that fails ends
// "black, show, black".
class TSolveView {
 public:
  virtual ~TSolveView() = default;
  // The board the search is about to work on. May take time (the window waits here) and
  // may end the process; the board is only lent for the call.
  virtual void ShowBoard(const TBoard& board) = 0;
  // The text colour of cell (c, r): kRed when the search starts guessing there, kBlack
  // after each failed guess there and when the level gives up on it.
  virtual void SetCellColor(int c, int r, TColor colour) = 0;
};

// What the view calls of a search add up to, counted as they come: the boards shown and the
// digits tried. A level shows its board once on entry, once for each digit it tries (just
// before descending) and once after each failed descent, right after a black colour; every
// tried digit opens one level. So boards = 1 + 2 * guesses + the boards that directly follow
// a black colour.
class TSearchTally {
 public:
  void Shown() {
    ++boards_;
    if (afterBlack_) ++showsAfterBlack_;
    afterBlack_ = false;
  }
  void Coloured(TColor colour) { afterBlack_ = colour == kBlack; }

  std::int64_t Boards() const { return boards_; }
  std::int64_t Guesses() const { return boards_ == 0 ? 0 : (boards_ - 1 - showsAfterBlack_) / 2; }

 private:
  std::int64_t boards_ = 0;
  std::int64_t showsAfterBlack_ = 0;
  bool afterBlack_ = false;
};

// Told of every board a search goes through that nobody watches; may throw to end the
// search at once.
class TSearchTicker {
 public:
  virtual ~TSearchTicker() = default;
  virtual void Tick() = 0;
};

// For a search nobody needs to follow or end early.
class TNoTicker final : public TSearchTicker {
 public:
  void Tick() override {}
};

// How a search ended: all that is left of its view calls for whoever does not watch them.
struct TSearchOutcome {
  bool solved = false;
  TBoard lastBoard;          // the board of the last ShowBoard call
  std::int64_t boards = 0;   // ShowBoard calls
  std::int64_t guesses = 0;  // digits tried
};

}  // namespace nonagrid
