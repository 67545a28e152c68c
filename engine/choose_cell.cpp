/*
 * Feeds ChooseIndexBy each set's kDigitCounts entry as its number of candidates.
 */
#include "engine/choose_cell.h"

#include "engine/digit_sets.h"

namespace nonagrid {

int ChooseIndex(const TDigitSets& sets) {
  return ChooseIndexBy([&](int index) { return kDigitCounts[sets[index]]; });
}

}  // namespace nonagrid
