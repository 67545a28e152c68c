#include "engine/digit_board.h"

#include <algorithm>
#include <bit>

#include "engine/digit_lanes.h"
#include "engine/peers.h"

namespace nonagrid {
namespace {

// The 20 distinct peers of each cell.
constexpr std::array<TCellMask, kCellCount> kPeerMask = [] {
  std::array<TCellMask, kCellCount> masks{};
  for (int index = 0; index < kCellCount; ++index) {
    for (int k = 0; k < kDistinctPeerCount; ++k) masks[index].Add(kPeerIndex[index][k]);
  }
  return masks;
}();

int Digit(TDigitSet fixed) { return std::countr_zero(fixed); }
// The lowest digit of the set, and some digit when it is empty.
int AnyDigit(TDigitSet set) { return Digit(static_cast<TDigitSet>(set | 1u << 9)); }

// The digits shared within each unit, laid out for the hidden-singles screen: for a row
// band k (rows 3k..3k+2), word k holds one lane a row.
struct TUnitLanes {
  std::array<TLanes, 3> rows;                  // [k]: of each row
  std::array<std::array<TLanes, 3>, 3> boxes;  // [column band][k]: of its box, in each lane
  std::array<TDigitSet, kBoardSide> columns;   // of each column

  TDigitSet Of(int unit, int c, int r) const {
    if (unit < kBoardSide) return lanes::Lane(rows[r / 3], r % 3);
    if (unit < 2 * kBoardSide) return columns[c];
    return lanes::Lane(boxes[c / 3][r / 3], 0);
  }
};

TUnitLanes SharedDigitsOfAllUnits(const TDigitSets& sets) {
  TUnitLanes shared;
  std::array<TTally<TLanes>, 3> rows{};
  std::array<TTally<TLanes>, 3> band{};  // the rows of the band of columns so far
  for (int c = 0; c < kBoardSide; ++c) {
    const TLanes top = lanes::Load(sets, c, 0);
    const TLanes middle = lanes::Load(sets, c, 1);
    const TLanes bottom = lanes::Load(sets, c, 2);
    TTally<TLanes> column{top, 0};
    column.Add(middle);
    column.Add(bottom);
    shared.columns[c] = column.Folded().shared;
    band[0].Add(top);
    band[1].Add(middle);
    band[2].Add(bottom);
    if (c % 3 != 2) continue;
    for (int k = 0; k < 3; ++k) {
      shared.boxes[c / 3][k] = lanes::Spread(band[k].Folded().shared);
      rows[k].Add(band[k]);
      band[k] = {};
    }
  }
  for (int k = 0; k < 3; ++k) shared.rows[k] = rows[k].shared;
  return shared;
}

// The digits that more than one cell of the unit can take.
TDigitSet SharedDigits(const TDigitSets& sets, int unit) {
  TTally<TDigitSet> tally;
  for (const std::uint8_t index : kUnits.cells[unit]) tally.Add(sets[index]);
  return tally.shared;
}

// The same after the cell (c, r) changed: only its units are counted again.
void UpdateSharedDigits(const TDigitSets& sets, int c, int r, TUnitLanes& shared) {
  const auto& units = kUnits.of[CellIndex(c + 1, r + 1)];
  const int row = 16 * (r % 3);
  TLanes& rows = shared.rows[r / 3];
  rows = (rows & ~(TLanes{0xFFFF} << row)) | TLanes{SharedDigits(sets, units[0])} << row;
  shared.columns[c] = SharedDigits(sets, units[1]);
  shared.boxes[c / 3][r / 3] = lanes::Spread(SharedDigits(sets, units[2]));
}

// The digits of the fixed cells of every unit as the sweep of hidden singles starts, laid
// out like TUnitLanes.
struct TFixedLanes {
  std::array<TLanes, 3> rows;
  std::array<std::array<TLanes, 3>, 3> boxes;
  std::array<TDigitSet, kBoardSide> columns;

  TFixedLanes(const std::array<TDigitSet, kUnitCount>& fixedIn) {
    for (int k = 0; k < 3; ++k) {
      rows[k] = TLanes{fixedIn[3 * k]} | TLanes{fixedIn[3 * k + 1]} << 16 |
                TLanes{fixedIn[3 * k + 2]} << 32;
      for (int band = 0; band < 3; ++band) {
        boxes[band][k] = lanes::Spread(fixedIn[2 * kBoardSide + 3 * band + k]);
      }
    }
    for (int c = 0; c < kBoardSide; ++c) columns[c] = fixedIn[kBoardSide + c];
  }
};

// Whether a cell of column c holds a digit that no other cell of its row, its column or its
// box holds, leaving out the digits of the cells that were fixed when the sweep started.
// Mostly none does. Open cells hold no digit of a fixed peer once elimination is done, and
// the cells fixed by the sweep are left behind in their column, so every cell of column c
// that holds three digits or more and gives a hidden single is among those that do.
bool MayGiveHiddenSingle(const TDigitSets& sets, const TUnitLanes& shared, const TFixedLanes& fixed,
                         int c) {
  using namespace lanes;
  const TLanes column = Spread(shared.columns[c]);
  const TLanes fixedInColumn = Spread(fixed.columns[c]);
  TLanes alone = 0;
  for (int k = 0; k < 3; ++k) {
    const TLanes three = Load(sets, c, k);
    const TLanes fixedDigits = fixed.rows[k] | fixedInColumn | fixed.boxes[c / 3][k];
    alone |= three & ~(shared.rows[k] & column & shared.boxes[c / 3][k]) & ~fixedDigits;
  }
  return alone != 0;
}

// The first row whose cell in column c holds three digits or more, one of which no other
// cell of its row, its column or its box can take; -1 when there is none.
int FirstHiddenSingleRow(const TDigitSets& sets, const TUnitLanes& shared, int c) {
  using namespace lanes;
  const TLanes column = Spread(shared.columns[c]);
  for (int k = 0; k < 3; ++k) {
    const TLanes three = Load(sets, c, k);
    const TLanes row = shared.rows[k];
    const TLanes box = shared.boxes[c / 3][k];
    const TLanes open = ThreeOrMore(three);
    const TLanes found = open & (One(three & ~row) | One(three & ~column) | One(three & ~box));
    if (found != 0) return k * 3 + std::countr_zero(found) / 16;
  }
  return -1;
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
inline void TDigitBoard::MarkFixed(int index) {
  const TDigitSet set = sets_[index];
  if (set == 1) possible_ = false;
  for (const std::uint8_t unit : kUnits.of[index]) {
    if ((fixedIn_[unit] & set) != 0) possible_ = false;
    fixedIn_[unit] |= set;
  }
  pending_ |= kPeerMask[index] & holders_[Digit(set)];
}

inline void TDigitBoard::Narrow(int index, TDigitSet set) {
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
// matters (on contradictory boards). The pending cells are kept in two words while the
// sweeps run: cells 0-63 and 64-80.
void TDigitBoard::Eliminate() {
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
    holders_[Digit(gone)].Word(index >> 6) &= ~cell;
    holders_[AnyDigit(second)].Word(index >> 6) &= ~(cell & -std::uint64_t{second != 0});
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
  if (emptied || clash != 0) possible_ = false;
}

// Removing the candidates of a unit's 8 other cells from a cell leaves exactly its digits
// that no other cell of the unit can take. The cells fixed here wait in pending_ for the
// next narrowing.
void TDigitBoard::FixHiddenSingles() {
  TUnitLanes shared = SharedDigitsOfAllUnits(sets_);
  const TFixedLanes fixed(fixedIn_);
  for (int c = 0; c < kBoardSide; ++c) {
    if (!MayGiveHiddenSingle(sets_, shared, fixed, c)) continue;
    const int r = FirstHiddenSingleRow(sets_, shared, c);
    if (r < 0) continue;
    const int index = CellIndex(c + 1, r + 1);
    for (const std::uint8_t unit : kUnits.of[index]) {
      const auto rest = static_cast<TDigitSet>(sets_[index] & ~shared.Of(unit, c, r));
      if (!IsFixed(rest)) continue;
      Narrow(index, rest);
      MarkFixed(index);
      break;
    }
    UpdateSharedDigits(sets_, c, r, shared);
    // The rest of the column waits for the next sweep.
  }
}

}  // namespace nonagrid
