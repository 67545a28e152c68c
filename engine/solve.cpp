// The one place that chooses between the two searches.
#include "engine/solve.h"

#include "engine/digit_set_search.h"
#include "engine/digit_sets.h"
#include "engine/string_search.h"

namespace nonagrid {
namespace {

// Keeps what SolveUnwatched reports of a string search, which only a view can follow.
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

// Runs the digit-set search when every cell of the board holds distinct digits in
// ascending order, as typed and loaded puzzles always do, and the string search otherwise.
template <class TDigitSetSearch, class TStringSearch>
auto Searched(const TBoard& board, TDigitSetSearch digitSetSearch, TStringSearch stringSearch) {
  TDigitSets sets;
  if (ToDigitSets(board, sets)) return digitSetSearch(sets);
  return stringSearch();
}

}  // namespace

bool Solve(const TBoard& board, TSolveView& view) {
  return Searched(
      board, [&](const TDigitSets& sets) { return SolveDigitSets(sets, view); },
      [&] { return SolveStrings(board, view); });
}

TSearchOutcome SolveUnwatched(const TBoard& board, TSearchTicker& ticker) {
  return Searched(
      board, [&](const TDigitSets& sets) { return SolveDigitSetsUnwatched(sets, ticker); },
      [&] {
        TSearchOutcome outcome;
        TOutcomeView view(ticker, outcome);
        outcome.solved = SolveStrings(board, view);
        outcome.boards = view.Tally().Boards();
        outcome.guesses = view.Tally().Guesses();
        return outcome;
      });
}

}  // namespace nonagrid
