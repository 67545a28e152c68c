// The board of one level of a search nobody watches (SolveUnwatched): the 81 digit sets
// and, by digit, the cells holding it. It narrows only as far as that search needs: to the
// end of elimination when no contradiction arises (then the order of deletion does not
// matter), and through the hidden-single pass, which decides the search tree, exactly as
// the sweeps of ReduceStrings do. Only for boards of the digits 1-9 (see Takes).
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/digit_board.h"
#include "engine/digit_sets.h"

namespace nonagrid {

class alignas(16) TUnwatchedBoard {
 public:
  explicit TUnwatchedBoard(const TDigitSets& sets);
  // A search copies a board about twice a level. A plain copy of this size is a string
  // move, which takes longer to start than 16-byte moves take to finish.
  TUnwatchedBoard(const TUnwatchedBoard& other) { CopyFrom(other); }
  TUnwatchedBoard& operator=(const TUnwatchedBoard& other) {
    CopyFrom(other);
    return *this;
  }

  // Whether the board can be held: no cell may hold the digit 0.
  static bool Takes(const TDigitSets& sets);

  const TDigitSets& Sets() const { return sets_; }
  // False once a cell is emptied, elimination met a contradiction, or the hidden-single
  // pass fixed two peers to the same digit.
  bool Possible() const { return possible_; }

  // The cell to guess on, as ChooseIndex (choose_cell.h) has it: mostly a cell of two
  // digits, which is looked for eight cells at a time.
  int ChooseIndex() const;
  // Stores one digit (a set of one) into an open cell.
  void Fix(int index, TDigitSet digit);
  // The two steps of narrowing as TDigitBoard has them, with the same outcome: elimination,
  // false with a board only fit to be thrown away when it meets a contradiction, and then,
  // only right after an elimination that returned true, the hidden-single pass.
  bool EliminateUnlessContradictory();
  void FixHiddenSingles();
  // Whether every fixed cell's digit has been taken from its peers: after elimination, when
  // the hidden-single pass fixed nothing.
  bool Settled() const { return unpropagated_.Empty(); }

 private:
  // Sixteen bytes, moved in one register where the compiler has vector types of its own.
#if defined(__GNUC__)
  using TBlock = std::int64_t __attribute__((vector_size(16), may_alias));
#else
  struct alignas(16) TBlock {
    std::int64_t half[2];
  };
#endif
  void CopyFrom(const TUnwatchedBoard& other) {
    static_assert(sizeof(TUnwatchedBoard) % sizeof(TBlock) == 0);
    static_assert(std::is_trivially_copyable_v<TDigitSets> &&
                  std::is_trivially_copyable_v<TCellMask>);
    auto* to = reinterpret_cast<TBlock*>(this);
    const auto* from = reinterpret_cast<const TBlock*>(&other);
    for (std::size_t k = 0; k < sizeof(TUnwatchedBoard) / sizeof(TBlock); ++k) to[k] = from[k];
  }
  // Fixes a cell found by the hidden-single pass, noting whether a peer holds its digit
  // fixed already.
  void FixHidden(int index, TDigitSet digit);
  int FirstPair() const;

  TDigitSets sets_;
  // The cells holding each digit, by digit (0 unused).
  std::array<TCellMask, 10> holders_{};
  // The fixed cells whose digit may still be held by a peer.
  TCellMask unpropagated_;
  bool possible_ = true;
};

}  // namespace nonagrid
