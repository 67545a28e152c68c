#include "engine/digit_board.h"

#include <bit>

#include "engine/peers.h"

namespace nonagrid {
namespace {

// The lowest digit of the set, and some digit when it is empty.
int AnyDigit(TDigitSet set) { return Digit(static_cast<TDigitSet>(set | 1u << 9)); }

// Four bits a digit, digit d at bit 4d: a 1 there for every digit of the set.
constexpr std::array<TDigitCounts, 1 << 10> kOnePerDigit = [] {
  std::array<TDigitCounts, 1 << 10> ones{};
  for (std::size_t set = 0; set < ones.size(); ++set) {
    for (int digit = 0; digit <= 9; ++digit) {
      if ((set & (1u << digit)) != 0) ones[set] |= TDigitCounts{1} << (4 * digit);
    }
  }
  return ones;
}();

// The cells of each unit.
constexpr std::array<TCellMask, kUnitCount> kUnitMask = [] {
  std::array<TCellMask, kUnitCount> masks{};
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (const std::uint8_t index : kUnits.cells[unit]) masks[unit].Add(index);
  }
  return masks;
}();

// A 1 at bit 4d for every digit d that one cell of the unit holds, out of the counts.
constexpr TDigitCounts CountsOfOne(TDigitCounts counts) {
  constexpr TDigitCounts kLow = 0x1111111111;   // bit 0 of each of the 10 counts
  constexpr TDigitCounts kRest = 0x7777777777;  // bits 0-2 of each
  const TDigitCounts off = counts ^ kLow;       // 0 where the count is 1
  // Bit 3 of each count is set where it is not 0; no sum carries into the next count.
  const TDigitCounts nonZero = ((off & kRest) + kRest) | off;
  return (~nonZero & (kLow << 3)) >> 3;
}

}  // namespace

TDigitBoard::TDigitBoard(const TDigitSets& sets) : sets_(sets) {
  for (int index = 0; index < kCellCount; ++index) {
    for (const std::uint8_t unit : kUnits.of[index]) counts_[unit] += kOnePerDigit[sets_[index]];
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
// the next elimination takes its digit from the peers that hold it.
inline void TDigitBoard::MarkFixed(int index) {
  const TDigitSet set = sets_[index];
  if (set == 1) possible_ = false;
  for (const std::uint8_t unit : kUnits.of[index]) {
    if ((fixedIn_[unit] & set) != 0) possible_ = false;
    fixedIn_[unit] |= set;
  }
  unpropagated_.Add(index);
  pending_ |= kPeerMask[index] & holders_[Digit(set)];
}

inline void TDigitBoard::Narrow(int index, TDigitSet set) {
  const auto gone = static_cast<TDigitSet>(sets_[index] & ~set);
  for (const std::uint8_t unit : kUnits.of[index]) counts_[unit] -= kOnePerDigit[gone];
  for (TDigitSet left = gone; left != 0; left &= static_cast<TDigitSet>(left - 1)) {
    holders_[Digit(left)].Remove(index);
  }
  sets_[index] = set;
}

void TDigitBoard::Fix(int index, TDigitSet digit) {
  Narrow(index, digit);
  MarkFixed(index);
}

void TDigitBoard::ReduceInSweepOrder() {
  EliminateInSweepOrder();
  FixHiddenSingles();
}

// Elimination sweeps until one deletes nothing. Only the pending cells, those holding the
// digit of a fixed peer, are visited, in the order the sweeps would reach them, so the
// outcome is the sweeps' own even where the order matters (on contradictory boards). The
// pending cells are kept in two words while the sweeps run: cells 0-63 and 64-80.
void TDigitBoard::EliminateInSweepOrder() {
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  std::uint64_t low = pending_.Word(0);
  std::uint64_t high = pending_.Word(1);
  TDigitSet clash = 0;  // the digits of fixed cells that met a fixed peer holding the same
  bool emptied = false;
  // Narrows one pending cell, as a sweep visiting it would. Whether a cell loses one digit
  // or two is close to a coin toss, so the second is taken out masked rather than branched
  // on.
  const auto visit = [&](int index) {
    const TDigitSet set = sets_[index];
    const auto left = static_cast<TDigitSet>(set & ~FixedPeers(index));
    // Fixed cells are never narrowed, even by a fixed peer holding the same digit.
    if ((left == set) | !HasTwoOrMore(set)) return;
    const std::uint64_t cell = std::uint64_t{1} << (index & 63);
    const auto gone = static_cast<TDigitSet>(set & ~left);
    const auto second = static_cast<TDigitSet>(gone & (gone - 1));
    for (const std::uint8_t unit : kUnits.of[index]) counts_[unit] -= kOnePerDigit[gone];
    holders_[Digit(gone)].Word(index >> 6) &= ~cell;
    holders_[AnyDigit(second)].Word(index >> 6) &= ~(cell * std::uint64_t{second != 0});
    for (auto more = static_cast<TDigitSet>(second & (second - 1)); more != 0;
         more &= static_cast<TDigitSet>(more - 1)) {
      holders_[Digit(more)].Word(index >> 6) &= ~cell;
    }
    sets_[index] = left;
    emptied |= left == 0;
    if ((left == 0) | HasTwoOrMore(left)) return;
    clash |= static_cast<TDigitSet>(left & 1);  // a 0 is never a possible value
    for (const std::uint8_t unit : kUnits.of[index]) {
      clash |= static_cast<TDigitSet>(fixedIn_[unit] & left);
      fixedIn_[unit] |= left;
    }
    const TCellMask more = kPeerMask[index] & holders_[Digit(left)];
    low |= more.Word(0);
    high |= more.Word(1);
  };
  do {
    // Cells behind the sweep wait for the next one; all of the second word is ahead while
    // the first is swept.
    for (std::uint64_t ahead = kAll; (low & ahead) != 0;) {
      const int bit = std::countr_zero(low & ahead);
      low &= ~(std::uint64_t{1} << bit);
      ahead = ~((std::uint64_t{2} << bit) - 1);
      visit(bit);
    }
    for (std::uint64_t ahead = kAll; (high & ahead) != 0;) {
      const int bit = std::countr_zero(high & ahead);
      high &= ~(std::uint64_t{1} << bit);
      ahead = ~((std::uint64_t{2} << bit) - 1);
      visit(64 + bit);
    }
  } while ((low | high) != 0);
  pending_ = {};
  unpropagated_ = {};
  if (emptied || clash != 0) possible_ = false;
}

// Removing the candidates of a unit's 8 other cells from a cell leaves exactly its digits
// that no other cell of the unit can take. The sweep looks only at the cells that hold such
// a digit of some unit, mostly very few, in the order it would meet them. The cells fixed
// here wait in unpropagated_ for the next narrowing.
void TDigitBoard::FixHiddenSingles() {
  // For each unit, a 1 at bit 4d for every digit d that one cell of it holds, an open one:
  // a digit of a fixed cell of the unit that one cell holds is held by that fixed cell.
  std::array<TDigitCounts, kUnitCount> alone;
  TCellMask candidates;
  const auto addHolders = [&](int unit) {
    for (TDigitCounts left = alone[unit]; left != 0; left &= left - 1) {
      candidates |= holders_[std::countr_zero(left) / 4] & kUnitMask[unit];
    }
  };
  for (int unit = 0; unit < kUnitCount; ++unit) {
    alone[unit] = CountsOfOne(counts_[unit]) & ~kOnePerDigit[fixedIn_[unit]];
  }
  // Apart from the loop above, which is then worked out for several units at a time.
  std::uint32_t units = 0;  // bit u: alone[u] is not 0
  for (int unit = 0; unit < kUnitCount; ++unit) units |= std::uint32_t{alone[unit] != 0} << unit;
  if (units == 0) return;
  for (; units != 0; units &= units - 1) addHolders(std::countr_zero(units));
  const auto note = [&](int unit) {
    alone[unit] = CountsOfOne(counts_[unit]) & ~kOnePerDigit[fixedIn_[unit]];
    addHolders(unit);
  };

  for (int index = candidates.TakeFirstFrom(0); index >= 0;
       index = candidates.TakeFirstFrom(index + 1)) {
    const TDigitSet set = sets_[index];
    if (!HasThreeOrMore(set)) continue;
    for (const std::uint8_t unit : kUnits.of[index]) {
      const TDigitCounts rest = kOnePerDigit[set] & alone[unit];
      if (rest == 0 || (rest & (rest - 1)) != 0) continue;
      Narrow(index, static_cast<TDigitSet>(1u << (std::countr_zero(rest) / 4)));
      MarkFixed(index);
      for (const std::uint8_t changed : kUnits.of[index]) note(changed);
      // The rest of the column waits for the next sweep.
      index = CellIndex(ColumnOf(index), kBoardSide);
      break;
    }
  }
}

}  // namespace nonagrid
