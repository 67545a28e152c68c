// The board of one level of a search nobody watches (SolveUnwatched): the 81 digit sets
// and, by digit, the cells holding it. It narrows only as far as that search needs: to the
// end of elimination when no contradiction arises (then the order of deletion does not
// matter), and through the hidden-single pass, which decides the search tree, exactly as
// the sweeps of ReduceStrings do. Only for boards of the digits 1-9 (see Takes).
#pragma once

#include <array>

#include "engine/digit_board.h"
#include "engine/digit_sets.h"

namespace nonagrid {

class TUnwatchedBoard {
 public:
  explicit TUnwatchedBoard(const TDigitSets& sets);

  // Whether the board can be held: no cell may hold the digit 0.
  static bool Takes(const TDigitSets& sets);

  const TDigitSets& Sets() const { return sets_; }
  // False once the hidden-single pass fixed two peers to the same digit.
  bool Possible() const { return possible_; }

  // The first cell in column-major order holding exactly two digits; -1 when none does.
  int FirstPair() const;
  // Stores one digit (a set of one) into an open cell.
  void Fix(int index, TDigitSet digit);
  // Narrows as TDigitBoard::ReduceUnlessContradictory does: false, and a board only fit to
  // be thrown away, when elimination meets a contradiction.
  bool ReduceUnlessContradictory();

 private:
  bool Eliminate();
  void FixHiddenSingles();
  // Fixes a cell found by the hidden-single pass, noting whether a peer holds its digit
  // fixed already.
  void FixHidden(int index, TDigitSet digit);

  TDigitSets sets_;
  // The cells holding each digit, by digit (0 unused).
  std::array<TCellMask, 10> holders_{};
  // The fixed cells whose digit may still be held by a peer.
  TCellMask unpropagated_;
  bool possible_ = true;
};

}  // namespace nonagrid
