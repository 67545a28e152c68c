// The companion's count and puzzle making go through here, so the counter behind it can
// change without them.
#include "engine/count_solutions.h"

#include <string_view>

#include "engine/band_count.h"
#include "engine/digit_sets.h"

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

}  // namespace

bool CountableSets(const TBoard& board, TDigitSets& sets) {
  if (board.HoldsDigitSets()) {
    // The string of a set is its digits in order; only a lone 0 leaves a cell no digit.
    sets = board.DigitSets();
    bool digitsEverywhere = true;
    for (int index = 0; index < kCellCount; ++index) {
      sets[index] &= kDigitsOneToNine;
      digitsEverywhere = digitsEverywhere && sets[index] != 0;
    }
    return digitsEverywhere;
  }
  sets = {};
  for (int index = 0; index < kCellCount; ++index) {
    sets[index] = DigitsOf(board.At(index));
    if (sets[index] == 0) return false;
  }
  return true;
}

std::int64_t CountSolutions(const TBoard& board, std::int64_t limit, TBoard* first,
                            TSearchTicker* ticker) {
  TDigitSets sets;
  if (!CountableSets(board, sets)) return 0;
  TDigitSets solution;
  const std::int64_t found = CountByBands(sets, limit, first ? &solution : nullptr, ticker);
  if (found > 0 && first != nullptr) first->SetDigitSets(solution);
  return found;
}

}  // namespace nonagrid
