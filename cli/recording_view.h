// The view nonagrid-solve hands to the search.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/engine.h"

namespace nonagrid {

// Keeps the last board shown, counts steps (boards shown) and guesses (digits tried), and
// with tracing on writes every call as one line:
//   show <the board as BoardText>
//   color <c> <r> red|black
// Meant for one search: counts and trace start empty and are never reset.
class TRecordingView final : public TSolveView {
 public:
  explicit TRecordingView(bool trace) : trace_(trace) {}

  void ShowBoard(const TBoard& board) override;
  void SetCellColor(int c, int r, TColor colour) override;

  // Valid once the search has shown a board.
  const TBoard& LastBoard() const { return lastBoard_; }
  std::int64_t Steps() const { return shows_; }
  std::int64_t Guesses() const;
  // Empty unless tracing.
  std::string TakeTrace() { return std::move(traceText_); }

 private:
  bool trace_;
  TBoard lastBoard_;
  std::int64_t shows_ = 0;
  std::int64_t showsAfterBlack_ = 0;
  bool lastCallWasBlack_ = false;
  std::string traceText_;
};

}  // namespace nonagrid
