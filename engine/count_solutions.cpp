// A search of its own, made for counting, on the board of the search nobody watches: it
// narrows by elimination and hidden singles until neither changes anything, and guesses on
// the cell the searches guess on.
#include "engine/count_solutions.h"

#include <string_view>

#include "engine/unwatched_board.h"

namespace nonagrid {
namespace {

// The candidates 1-9 of a cell; none for a cell fixed to anything else.
TDigitSet DigitsOf(std::string_view cell) {
  TDigitSet digits = 0;
  for (const char ch : cell) {
    if (ch >= '1' && ch <= '9') {
      digits = static_cast<TDigitSet>(digits | (1u << (ch - '0')));
    } else if (cell.size() == 1) {
      return 0;
    }
  }
  return digits;
}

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
void CountFrom(const TUnwatchedBoard& board, std::int64_t limit, std::int64_t& found, TBoard* first,
               TSearchTicker* ticker) {
  const int index = board.ChooseIndex();
  if (index < 0) {
    if (found++ == 0 && first != nullptr) first->SetDigitSets(board.Sets());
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

std::int64_t CountSolutions(const TBoard& board, std::int64_t limit, TBoard* first,
                            TSearchTicker* ticker) {
  TDigitSets sets{};
  for (int index = 0; index < kCellCount; ++index) {
    sets[index] = DigitsOf(board.At(index));
    if (sets[index] == 0) return 0;
  }
  TUnwatchedBoard start(sets);
  std::int64_t found = 0;
  if (Narrow(start)) CountFrom(start, limit, found, first, ticker);
  return found;
}

}  // namespace nonagrid
