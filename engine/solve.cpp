// The one place that chooses between the two searches.
#include "engine/solve.h"

#include "engine/digit_set_search.h"
#include "engine/digit_sets.h"
#include "engine/string_search.h"
#include "engine/unwatched_board.h"

namespace nonagrid {
namespace {

// Keeps what SolveUnwatched reports of a search it follows through a view.
class TOutcomeView final : public TSolveView {
 public:
  TOutcomeView(TSearchTicker& ticker, TSearchOutcome& outcome)
      : ticker_(ticker), outcome_(outcome) {}

  void ShowBoard(const TBoard& board) override {
    outcome_.lastBoard = board;
    tally_.Shown();
    ticker_.Tick();
  }
  void SetCellColor(int, int, TColor colour) override { tally_.Coloured(colour); }

  const TSearchTally& Tally() const { return tally_; }

 private:
  TSearchTicker& ticker_;
  TSearchOutcome& outcome_;
  TSearchTally tally_;
};

}  // namespace

// Runs the digit-set search when every cell of the board holds distinct digits in
// ascending order, as typed and loaded puzzles always do, and the string search otherwise.
bool Solve(const TBoard& board, TSolveView& view) {
  TDigitSets sets;
  if (ToDigitSets(board, sets)) return SolveDigitSets(sets, view);
  return SolveStrings(board, view);
}

// A board with a cell holding 0 (from a file only ever a fixed 0, a contradiction at the
// first board) is followed through a view like a board of strings: its outcome is then the
// watched search's by definition, and so rare a board is not worth a board kind of its own
// in the search nobody watches.
TSearchOutcome SolveUnwatched(const TBoard& board, TSearchTicker& ticker) {
  TDigitSets sets;
  if (ToDigitSets(board, sets) && TUnwatchedBoard::Takes(sets)) {
    return SolveDigitSetsUnwatched(sets, ticker);
  }
  TSearchOutcome outcome;
  TOutcomeView view(ticker, outcome);
  outcome.solved = Solve(board, view);
  outcome.boards = view.Tally().Boards();
  outcome.guesses = view.Tally().Guesses();
  return outcome;
}

}  // namespace nonagrid
