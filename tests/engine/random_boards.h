// Random boards for holding the engine's fast roads to its literal ones.
#pragma once

#include <cstddef>
#include <random>

#include "engine/board.h"

namespace nonagrid::test {

class TRandomBoards {
 public:
  explicit TRandomBoards(unsigned seed) : random_(seed) {}

  // A solution of easy50 line 1 with each cell open ("123456789") with the given chance in
  // 100.
  TBoard PartlyFilled(unsigned openPercent);
  // PartlyFilled with one given changed to another digit: a clash, or a grid with no
  // solution.
  TBoard WithAWrongGiven(unsigned openPercent);
  // Every cell a random ascending digit set that mostly holds the cell's solution digit,
  // a few cells fixed wrongly or emptied.
  TBoard Narrowed();
  // Any ascending digit sets, 0 included: lengths 0 to 9, weighted towards short strings.
  TBoard AnyDigitSets();
  // Digits in any order, repeated, with the odd letter: only the literal road applies.
  TBoard AnyStrings();

  // 0..n-1 from the raw engine output, so that the boards are the same with every standard
  // library.
  unsigned Below(std::size_t n) { return static_cast<unsigned>(random_() % n); }

 private:
  std::mt19937 random_;
};

}  // namespace nonagrid::test
