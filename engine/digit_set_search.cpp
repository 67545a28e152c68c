#include "engine/digit_set_search.h"

#include <array>
#include <cstdint>

#include "engine/choose_cell.h"
#include "engine/digit_board.h"
#include "engine/unwatched_board.h"

namespace nonagrid {
namespace {

// The one TBoard the view is shown, held as digit sets, so that bringing it up to date is
// copying the sets.
class TShownBoard {
 public:
  explicit TShownBoard(const TDigitSets& sets) { board_.SetDigitSets(sets); }

  const TBoard& Of(const TDigitSets& sets) {
    board_.SetDigitSets(sets);
    return board_;
  }

  // The board as shown last with one cell changed.
  const TBoard& With(int index, TDigitSet set) {
    board_.SetDigitsAt(index, set);
    return board_;
  }

 private:
  TBoard board_;
};

// A search watched through a view: every board and colour goes to it.
class TViewWatch {
 public:
  static constexpr bool kSeesEveryBoard = true;

  TViewWatch(const TDigitSets& sets, TSolveView& view) : shown_(sets), view_(view) {}

  void Show(const TDigitSets& sets) { view_.ShowBoard(shown_.Of(sets)); }
  // The board shown last with a digit tried in one of its cells.
  void ShowGuess(int index, TDigitSet digit) { view_.ShowBoard(shown_.With(index, digit)); }
  void Colour(int c, int r, TColor colour) { view_.SetCellColor(c, r, colour); }
  void KeepLast(const TDigitSets&) {}

 private:
  TShownBoard shown_;
  TSolveView& view_;
};

// A search nobody watches: the boards are counted, and only the one that turns out to be
// the last is kept. A board shown at a dead end below the top is never the last one (the
// level above shows its own board next), so its contents are never needed.
class TCountWatch {
 public:
  static constexpr bool kSeesEveryBoard = false;

  TCountWatch(TSearchTicker& ticker, TSearchOutcome& outcome)
      : ticker_(ticker), outcome_(outcome) {}

  void Show(const TDigitSets&) {
    ++outcome_.boards;
    ticker_.Tick();
  }
  void ShowGuess(int, TDigitSet) {
    ++outcome_.guesses;
    ++outcome_.boards;
    ticker_.Tick();
  }
  void Colour(int, int, TColor) {}
  void KeepLast(const TDigitSets& sets) { outcome_.lastBoard.SetDigitSets(sets); }

 private:
  TSearchTicker& ticker_;
  TSearchOutcome& outcome_;
};

int ChooseIndex(const TDigitBoard& board) { return nonagrid::ChooseIndex(board.Sets()); }
int ChooseIndex(const TUnwatchedBoard& board) { return board.ChooseIndex(); }

// A level of the search. given is its board as it was given, and work a copy of it to
// narrow, except below the top where nobody watches: there given is only counted as shown,
// so the level may narrow the board it was given in place. top: the level the search started
// with, whose boards may be the last shown. TLevel is TDigitBoard where the view sees every
// board, TUnwatchedBoard where nobody watches.
template <class TLevel, class TWatch>
bool Level(const TLevel& given, TLevel& work, TWatch& watch, bool top);

// Descends into the level below, given work, which the level above has no more use for.
template <class TLevel, class TWatch>
bool Descend(TLevel& work, TWatch& watch) {
  if constexpr (TWatch::kSeesEveryBoard) {
    TLevel copy = work;
    return Level(work, copy, watch, false);
  } else {
    return Level(work, work, watch, false);
  }
}

// The rest of a level once work is narrowed: shows it and, unless that settles the search,
// tries each digit of the chosen cell, the first on work and the others on retry.
template <class TLevel, class TWatch>
bool Branch(const TLevel& given, const TLevel& retry, TLevel& work, TWatch& watch, bool top) {
  watch.Show(work.Sets());
  if (!work.Possible()) {
    if (top) watch.KeepLast(work.Sets());
    return false;
  }
  const int index = ChooseIndex(work);
  if (index < 0) {
    watch.KeepLast(work.Sets());
    return true;
  }

  const int c = ColumnOf(index);
  const int r = RowOf(index);
  watch.Colour(c, r, kRed);
  for (TDigitSet left = work.Sets()[index]; left != 0;) {
    const auto digit = static_cast<TDigitSet>(left & -left);  // the lowest one left
    left &= static_cast<TDigitSet>(left - 1);
    work.Fix(index, digit);
    watch.ShowGuess(index, digit);
    if (Descend(work, watch)) return true;
    watch.Colour(c, r, kBlack);
    if (left != 0) work = retry;
    watch.Show(given.Sets());
  }
  watch.Colour(c, r, kBlack);
  if (top) watch.KeepLast(given.Sets());
  return false;
}

// After the first digit, the rules try each digit on the level's board as it was given. Where
// nobody watches, the level tries it on that board after elimination instead, which the
// level below then narrows to the same board or to a contradiction all the same
// (docs/design.md), without eliminating again what this level has eliminated already.
template <class TLevel, class TWatch>
bool Level(const TLevel& given, TLevel& work, TWatch& watch, bool top) {
  if constexpr (TWatch::kSeesEveryBoard) {
    // About half the levels of a search end on a contradiction, where the board the sweeps
    // leave depends on their order: eliminating in any order first would mostly be wasted.
    work.ReduceInSweepOrder();
    return Branch(given, given, work, watch, top);
  } else {
    if (!work.EliminateUnlessContradictory()) {
      // Below the top the level above shows its own board next, so this one's contents are
      // never seen; at the top it is the last board shown.
      if (top) {
        TDigitBoard replay(given.Sets());
        replay.ReduceInSweepOrder();
        watch.KeepLast(replay.Sets());
      }
      watch.Show(work.Sets());
      return false;
    }
    const TLevel eliminated = work;
    work.FixHiddenSingles();
    return Branch(given, eliminated, work, watch, top);
  }
}

template <class TLevel, class TWatch>
bool Search(const TLevel& board, TWatch& watch) {
  TLevel work = board;
  return Level(board, work, watch, true);
}

}  // namespace

bool SolveDigitSets(const TDigitSets& sets, TSolveView& view) {
  TViewWatch watch(sets, view);
  return Search(TDigitBoard(sets), watch);
}

TSearchOutcome SolveDigitSetsUnwatched(const TDigitSets& sets, TSearchTicker& ticker) {
  TSearchOutcome outcome;
  TCountWatch watch(ticker, outcome);
  outcome.solved = Search(TUnwatchedBoard(sets), watch);
  return outcome;
}

}  // namespace nonagrid
