#include "engine/solve_digit_sets.h"

#include <array>
#include <cstdint>

#include "engine/digit_board.h"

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

constexpr std::array<std::uint8_t, 1 << 10> kDigitCount = [] {
  std::array<std::uint8_t, 1 << 10> count{};
  for (std::size_t set = 1; set < count.size(); ++set) {
    count[set] = static_cast<std::uint8_t>(count[set & (set - 1)] + 1);
  }
  return count;
}();

// The open cell with the fewest candidates, the first in column-major order on a tie; -1
// when no cell is open.
int ChooseIndex(const TDigitSets& sets) {
  int best = kMaxCandidates + 1;
  int chosen = -1;
  for (int index = 0; index < kCellCount; ++index) {
    const int length = kDigitCount[sets[index]];
    if (length > 1 && length < best) {
      if (length == 2) return index;  // none can have fewer
      chosen = index;
      best = length;
    }
  }
  return chosen;
}

bool Search(const TDigitBoard& board, TShownBoard& shown, TSolveView& view) {
  TDigitBoard work = board;
  work.Reduce();
  view.ShowBoard(shown.Of(work.Sets()));
  if (!work.Possible()) return false;
  const int index = ChooseIndex(work.Sets());
  if (index < 0) return true;

  const int c = index / kBoardSide + 1;
  const int r = index % kBoardSide + 1;
  view.SetCellColor(c, r, kRed);
  for (TDigitSet left = work.Sets()[index]; left != 0;) {
    const auto digit = static_cast<TDigitSet>(left & -left);  // the lowest one left
    left &= static_cast<TDigitSet>(left - 1);
    work.Fix(index, digit);
    view.ShowBoard(shown.With(index, digit));
    if (Search(work, shown, view)) return true;
    view.SetCellColor(c, r, kBlack);
    // The next digit is tried on the board as it was given; after the last one that board
    // is only shown.
    if (left != 0) work = board;
    view.ShowBoard(shown.Of(board.Sets()));
  }
  view.SetCellColor(c, r, kBlack);
  return false;
}

}  // namespace

bool SolveDigitSets(const TDigitSets& sets, TSolveView& view) {
  TShownBoard shown(sets);
  return Search(TDigitBoard(sets), shown, view);
}

}  // namespace nonagrid
