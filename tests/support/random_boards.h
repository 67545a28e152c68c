// Random boards for holding the digit-set search to the string search.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <random>
#include <string>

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
  // Narrowed with 0 added to some cells and none emptied: what only the boards that hold 0
  // narrow on.
  TBoard NarrowedWithZeros();
  // Any ascending digit sets, 0 included: lengths 0 to 9, weighted towards short strings.
  TBoard AnyDigitSets();
  // Digits in any order, repeated, with the odd letter: only the string search takes them.
  TBoard AnyStrings();

  // 0..n-1 from the raw engine output, so that the boards are the same with every standard
  // library.
  unsigned Below(std::size_t n) { return static_cast<unsigned>(random_() % n); }

 private:
  std::mt19937 random_;
};

// A case of a table of random boards: count boards from one seed.
struct TRandomBoardsCase {
  std::string name;
  unsigned seed;
  int count;
  std::function<TBoard(TRandomBoards&, int)> board;  // the i-th board
};

inline void PrintTo(const TRandomBoardsCase& boards, std::ostream* out) { *out << boards.name; }

}  // namespace nonagrid::test
