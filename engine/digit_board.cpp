#include "engine/digit_board.h"

#include <algorithm>
#include <bit>

#include "engine/peers.h"

namespace nonagrid {
namespace {

using TUnitSets = std::array<TDigitSet, kUnitCount>;

// The 20 distinct peers of each cell.
constexpr std::array<TCellMask, kCellCount> kPeerMask = [] {
  std::array<TCellMask, kCellCount> masks{};
  for (int index = 0; index < kCellCount; ++index) {
    for (int k = 0; k < kDistinctPeerCount; ++k) masks[index].Add(kPeerIndex[index][k]);
  }
  return masks;
}();

int Digit(TDigitSet fixed) { return std::countr_zero(fixed); }

// The digits that more than one cell of the unit can take.
TDigitSet SharedDigits(const TDigitSets& sets, int unit) {
  TDigitSet once = 0;
  TDigitSet shared = 0;
  for (const std::uint8_t index : kUnits.cells[unit]) {
    shared |= once & sets[index];
    once |= sets[index];
  }
  return shared;
}

}  // namespace

TDigitBoard::TDigitBoard(const TDigitSets& sets) : sets_(sets) {
  for (int index = 0; index < kCellCount; ++index) {
    for (TDigitSet left = sets_[index]; left != 0; left &= static_cast<TDigitSet>(left - 1)) {
      holders_[Digit(left)].Add(index);
    }
  }
  for (int index = 0; index < kCellCount; ++index) {
    if (sets_[index] == 0) possible_ = false;
    if (IsFixed(sets_[index])) MarkFixed(index);
  }
}

// A fixed cell holding 0 or the same digit as a fixed peer makes the board contradictory;
// its open peers holding its digit have a digit to lose.
void TDigitBoard::MarkFixed(int index) {
  const TDigitSet set = sets_[index];
  if (set == 1) possible_ = false;
  for (const std::uint8_t unit : kUnits.of[index]) {
    if ((fixedIn_[unit] & set) != 0) possible_ = false;
    fixedIn_[unit] |= set;
  }
  pending_ |= kPeerMask[index] & holders_[Digit(set)];
}

void TDigitBoard::Narrow(int index, TDigitSet set) {
  for (auto gone = static_cast<TDigitSet>(sets_[index] & ~set); gone != 0;
       gone &= static_cast<TDigitSet>(gone - 1)) {
    holders_[Digit(gone)].Remove(index);
  }
  sets_[index] = set;
}

void TDigitBoard::Fix(int index, TDigitSet digit) {
  Narrow(index, digit);
  MarkFixed(index);
}

void TDigitBoard::Reduce() {
  Eliminate();
  FixHiddenSingles();
}

// Elimination sweeps until one deletes nothing. Only the pending cells are visited, in the
// order the sweeps would reach them, so the outcome is the sweeps' own even where the order
// matters (on contradictory boards).
void TDigitBoard::Eliminate() {
  int from = 0;
  for (int index = pending_.TakeNextFrom(from); index >= 0;
       index = pending_.TakeNextFrom(from)) {
    from = index + 1;
    const TDigitSet set = sets_[index];
    if (!HasTwoOrMore(set)) continue;  // fixed since it was added, or a fixed peer of one
    const auto left = static_cast<TDigitSet>(set & ~FixedPeers(index));
    if (left == set) continue;
    Narrow(index, left);
    if (left == 0) possible_ = false;
    if (IsFixed(left)) MarkFixed(index);
  }
}

// Removing the candidates of a unit's 8 other cells from a cell leaves exactly its digits
// that no other cell of the unit can take. The cells fixed here wait in pending_ for the
// next narrowing.
void TDigitBoard::FixHiddenSingles() {
  TUnitSets shared{};
  for (int unit = 0; unit < kUnitCount; ++unit) shared[unit] = SharedDigits(sets_, unit);
  for (int column = 0; column < kBoardSide; ++column) {
    for (int index = column * kBoardSide; index < (column + 1) * kBoardSide; ++index) {
      if (!HasThreeOrMore(sets_[index])) continue;
      const auto& units = kUnits.of[index];
      const auto unit = std::find_if(units.begin(), units.end(), [&](std::uint8_t u) {
        return IsFixed(static_cast<TDigitSet>(sets_[index] & ~shared[u]));
      });
      if (unit == units.end()) continue;
      Narrow(index, static_cast<TDigitSet>(sets_[index] & ~shared[*unit]));
      MarkFixed(index);
      for (const std::uint8_t u : units) shared[u] = SharedDigits(sets_, u);
      break;  // one fix per column in a sweep
    }
  }
}

}  // namespace nonagrid
