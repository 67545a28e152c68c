#include "engine/solve_digit_sets.h"

#include <bit>

#include "engine/reduce_digit_sets.h"

namespace nonagrid {
namespace {

// The one TBoard the view is shown, rewritten only where the sets it stands for changed.
class TShownBoard {
 public:
  TShownBoard(const TBoard& board, const TDigitSets& sets) : board_(board), sets_(sets) {}

  const TBoard& Of(const TDigitSets& sets) {
    for (int index = 0; index < kCellCount; ++index) {
      if (sets[index] != sets_[index]) {
        sets_[index] = sets[index];
        board_.SetDigitsAt(index, sets[index]);
      }
    }
    return board_;
  }

 private:
  TBoard board_;
  TDigitSets sets_;
};

// The open cell with the fewest candidates, the first in column-major order on a tie; -1
// when no cell is open.
int ChooseIndex(const TDigitSets& sets) {
  int best = kMaxCandidates + 1;
  int chosen = -1;
  for (int index = 0; index < kCellCount; ++index) {
    const int length = std::popcount(sets[index]);
    if (length > 1 && length < best) {
      chosen = index;
      best = length;
    }
  }
  return chosen;
}

bool Search(const TDigitSets& board, TShownBoard& shown, TSolveView& view) {
  TDigitSets work = board;
  const bool possible = ReduceDigitSets(work);
  view.ShowBoard(shown.Of(work));
  if (!possible) return false;
  const int index = ChooseIndex(work);
  if (index < 0) return true;

  const int c = index / kBoardSide + 1;
  const int r = index % kBoardSide + 1;
  view.SetCellColor(c, r, kRed);
  for (TDigitSet left = work[index]; left != 0; left &= static_cast<TDigitSet>(left - 1)) {
    work[index] = static_cast<TDigitSet>(left & -left);  // the lowest digit left
    view.ShowBoard(shown.Of(work));
    if (Search(work, shown, view)) return true;
    view.SetCellColor(c, r, kBlack);
    work = board;
    view.ShowBoard(shown.Of(work));
  }
  view.SetCellColor(c, r, kBlack);
  return false;
}

}  // namespace

bool SolveDigitSets(const TBoard& board, const TDigitSets& sets, TSolveView& view) {
  TShownBoard shown(board, sets);
  return Search(sets, shown, view);
}

}  // namespace nonagrid
