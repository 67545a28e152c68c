// The view nonagrid-solve hands to the search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cli/explanation.h"
#include "cli/puzzle_output.h"
#include "engine/engine.h"

namespace nonagrid {

// Keeps the last board shown, counts steps (boards shown) and guesses (digits tried), and
// with tracing on writes every call as one line:
//   show <the board as AppendBoardText writes it>
//   color <c> <r> red|black
// and with explaining on, after that, the lines of TExplanation (explanation.h).
// Meant for one search: counts and text start empty and are never reset. With an output,
// the text goes to it in parts of about kTracePartBytes as it grows, and every board
// shown is told to it (TPuzzleOutput::OnBoard).
class TRecordingView final : public TSolveView {
 public:
  // Small, since every search under way holds a part in the making: 1024 jobs hold 8 MB.
  static constexpr std::size_t kTracePartBytes = 8 * 1024;

  explicit TRecordingView(bool trace, TPuzzleOutput* output = nullptr);

  // Tells the search in words as well; start is the board it is given. Called before the
  // search.
  void Explain(const TBoard& start);
  // After the search: the explanation's last lines.
  void Ended(bool solved);

  void ShowBoard(const TBoard& board) override;
  void SetCellColor(int c, int r, TColor colour) override;

  // Valid once the search has shown a board.
  const TBoard& LastBoard() const { return lastBoard_; }
  std::int64_t Steps() const { return tally_.Boards(); }
  std::int64_t Guesses() const { return tally_.Guesses(); }
  // Empty unless tracing or explaining; without an output the whole text, else what was not
  // handed over.
  std::string TakeText() { return std::move(text_); }

 private:
  void HandOverFullPart();

  bool trace_;
  TPuzzleOutput* output_;
  TBoard lastBoard_;
  TSearchTally tally_;
  std::optional<TExplanation> explanation_;
  std::string text_;
};

}  // namespace nonagrid
