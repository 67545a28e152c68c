// A search of its own, made for counting, on the board of the search nobody watches: it
// narrows by elimination and hidden singles until neither changes anything, and guesses on
// the cell the searches guess on.
#include "engine/unwatched_count.h"

#include "engine/unwatched_board.h"

namespace nonagrid {
namespace {

// Narrows as far as the search nobody watches does, and on until the hidden-single pass
// fixes nothing more; false on a contradiction.
bool Narrow(TUnwatchedBoard& board) {
  for (;;) {
    if (!board.EliminateUnlessContradictory()) return false;
    board.FixHiddenSingles();
    // A clash the pass made leaves a fixed cell to propagate, and elimination reports it.
    if (board.Settled()) return true;
  }
}

// board has been narrowed; adds its solutions to found, stopping at limit. With no open
// cell, every cell is fixed and no two peers hold one digit: a complete grid.
void CountFrom(const TUnwatchedBoard& board, std::int64_t limit, std::int64_t& found,
               TDigitSets* first, TSearchTicker* ticker) {
  const int index = board.ChooseIndex();
  if (index < 0) {
    if (found++ == 0 && first != nullptr) *first = board.Sets();
    return;
  }
  for (TDigitSet left = board.Sets()[index]; left != 0 && found < limit;
       left &= static_cast<TDigitSet>(left - 1)) {
    if (ticker != nullptr) ticker->Tick();
    TUnwatchedBoard guess = board;
    guess.Fix(index, static_cast<TDigitSet>(left & -left));
    if (Narrow(guess)) CountFrom(guess, limit, found, first, ticker);
  }
}

}  // namespace

std::int64_t CountUnwatched(const TDigitSets& sets, std::int64_t limit, TDigitSets* first,
                            TSearchTicker* ticker) {
  TUnwatchedBoard start(sets);
  std::int64_t found = 0;
  if (Narrow(start)) CountFrom(start, limit, found, first, ticker);
  return found;
}

}  // namespace nonagrid
