#include "engine/digit_board.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// Four digit sets side by side in 16-bit lanes, so that one and, or or shift of 64 bits
// works on four cells at once.
using TLanes = std::uint64_t;

// The 9 cells of column c (0..8) by row: rows 0-3, rows 4-7, and row 8 alone.
struct TColumnLanes {
  std::array<TLanes, 3> word;
};

TColumnLanes LoadColumn(const TDigitSets& sets, int c) {
  TColumnLanes column;
  const TDigitSet* first = &sets[c * kBoardSide];
  std::memcpy(&column.word[0], first, sizeof(TLanes));
  std::memcpy(&column.word[1], first + 4, sizeof(TLanes));
  column.word[2] = first[8];
  return column;
}

// What a run of cells can take: digits any of them holds, and digits two or more hold.
template <typename T>
struct TTally {
  T once{};
  T shared{};

  void Add(T sets) {
    shared |= once & sets;
    once |= sets;
  }
  void Add(const TTally& other) {
    shared |= other.shared | (once & other.once);
    once |= other.once;
  }
};

TDigitSet Lane(TLanes lanes, int lane) { return static_cast<TDigitSet>(lanes >> (16 * lane)); }

// SharedDigits of every unit at once, four rows at a time.
TUnitSets SharedDigitsOfAllUnits(const TDigitSets& sets) {
  TUnitSets shared{};
  std::array<TColumnLanes, kBoardSide> columns;
  for (int c = 0; c < kBoardSide; ++c) columns[c] = LoadColumn(sets, c);

  // Row by row over each band of three columns, then over the three bands.
  std::array<std::array<TTally<TLanes>, 3>, 3> bands{};
  std::array<TTally<TLanes>, 3> rows{};
  for (int band = 0; band < 3; ++band) {
    for (int c = band * 3; c < band * 3 + 3; ++c) {
      for (int word = 0; word < 3; ++word) bands[band][word].Add(columns[c].word[word]);
    }
    for (int word = 0; word < 3; ++word) rows[word].Add(bands[band][word]);
  }
  for (int r = 0; r < kBoardSide; ++r) shared[r] = Lane(rows[r / 4].shared, r % 4);

  // A box is three neighbouring rows of a band.
  for (int band = 0; band < 3; ++band) {
    for (int k = 0; k < 3; ++k) {
      TTally<TDigitSet> box;
      for (int r = k * 3; r < k * 3 + 3; ++r) {
        const TTally<TLanes>& tally = bands[band][r / 4];
        box.Add(TTally<TDigitSet>{Lane(tally.once, r % 4), Lane(tally.shared, r % 4)});
      }
      shared[2 * kBoardSide + band * 3 + k] = box.shared;
    }
  }

  // A column folds its four-lane words in halves.
  for (int c = 0; c < kBoardSide; ++c) {
    TTally<TLanes> tally;
    tally.Add(columns[c].word[0]);
    tally.Add(columns[c].word[1]);
    tally.Add(TTally<TLanes>{tally.once >> 32, tally.shared >> 32});
    tally.Add(TTally<TLanes>{tally.once >> 16, tally.shared >> 16});
    tally.Add(columns[c].word[2]);
    shared[kBoardSide + c] = static_cast<TDigitSet>(tally.shared);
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
  TUnitSets shared = SharedDigitsOfAllUnits(sets_);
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
