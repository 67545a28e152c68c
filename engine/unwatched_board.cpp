#include "engine/unwatched_board.h"

#include <bit>

#include "engine/choose_cell.h"

// SSE2 through SIMDe: the processor's own instructions on x86-64, NEON on arm64, plain C
// elsewhere.
#include <simde/x86/sse2.h>

namespace nonagrid {

bool TUnwatchedBoard::Takes(const TDigitSets& sets) {
  for (const TDigitSet set : sets) {
    if ((set & 1) != 0) return false;
  }
  return true;
}

TUnwatchedBoard::TUnwatchedBoard(const TDigitSets& sets) : sets_(sets) {
  for (int index = 0; index < kCellCount; ++index) {
    const TDigitSet set = sets_[index];
    if (set == 0) possible_ = false;
    if (IsFixed(set)) unpropagated_.Add(index);
    for (TDigitSet left = set; left != 0; left &= static_cast<TDigitSet>(left - 1)) {
      holders_[Digit(left)].Add(index);
    }
  }
}

void TUnwatchedBoard::Fix(int index, TDigitSet digit) {
  for (auto gone = static_cast<TDigitSet>(sets_[index] & ~digit); gone != 0;
       gone &= static_cast<TDigitSet>(gone - 1)) {
    holders_[Digit(gone)].Remove(index);
  }
  sets_[index] = digit;
  unpropagated_.Add(index);
}

// Each fixed cell takes its digit from the peers holding it, and those left with one digit
// are fixed cells of their own to take theirs. Whatever the order, the board ends with an
// emptied cell exactly when a contradiction arises on the way (two fixed peers holding one
// digit empty one another), so that is all there is to look for.
bool TUnwatchedBoard::EliminateUnlessContradictory() {
  if (!possible_) return false;
  // The fixed cells still to give up their digits, cells 0-63 and 64-80.
  std::uint64_t queue[2] = {unpropagated_.Word(0), unpropagated_.Word(1)};
  unpropagated_ = {};
  for (;;) {
    int index;
    if (queue[0] != 0) {
      index = std::countr_zero(queue[0]);
      queue[0] &= queue[0] - 1;
    } else if (queue[1] != 0) {
      index = 64 + std::countr_zero(queue[1]);
      queue[1] &= queue[1] - 1;
    } else {
      return true;
    }
    const TDigitSet digit = sets_[index];
    TCellMask& holders = holders_[Digit(digit)];
    const TCellMask losing = kPeerMask[index] & holders;
    holders.Remove(losing);
    // How many peers lose the digit, and whether each is left with one digit or none, are
    // close to a coin toss: the peers are taken in one run over both words rather than a
    // loop a word, and what becomes of each is noted rather than branched on. That costs
    // instructions but saves mispredicted branches, which cost more.
    std::uint64_t low = losing.Word(0);
    std::uint64_t high = losing.Word(1);
    bool emptied = false;
    while ((low | high) != 0) {
      const bool inLow = low != 0;
      const std::uint64_t word = inLow ? low : high;
      const int bit = std::countr_zero(word);
      const int peer = (inLow ? 0 : 64) + bit;
      low &= inLow ? low - 1 : ~std::uint64_t{0};
      high &= inLow ? ~std::uint64_t{0} : high - 1;
      const auto set = static_cast<TDigitSet>(sets_[peer] & ~digit);
      sets_[peer] = set;
      const std::uint64_t single = std::uint64_t{!HasTwoOrMore(set)} << bit;
      queue[0] |= inLow ? single : 0;
      queue[1] |= inLow ? 0 : single;
      emptied |= set == 0;
    }
    if (emptied) return possible_ = false;
  }
}

// Elimination left no fixed cell's digit with a peer, so a fixed peer holding the digit
// can only be one this pass fixed, and those are the unpropagated cells.
void TUnwatchedBoard::FixHidden(int index, TDigitSet digit) {
  const TCellMask fixedHere = unpropagated_;
  Fix(index, digit);
  possible_ &= (kPeerMask[index] & holders_[Digit(digit)] & fixedHere).Empty();
}

namespace {

constexpr bool IsSingle(TDigitSet set) { return IsFixed(set); }

// Lanes 0-7 of a column: its rows 1 to 8.
inline simde__m128i LoadColumn(const TDigitSets& sets, int column) {
  return simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(&sets[kBoardSide * column]));
}

// The lanes holding exactly one digit.
inline simde__m128i Single(simde__m128i sets) {
  const simde__m128i zero = simde_mm_setzero_si128();
  const simde__m128i rest =
      simde_mm_and_si128(sets, simde_mm_sub_epi16(sets, simde_mm_set1_epi16(1)));
  return simde_mm_andnot_si128(simde_mm_cmpeq_epi16(sets, zero), simde_mm_cmpeq_epi16(rest, zero));
}

// The lanes holding three digits or more.
inline simde__m128i ThreeOrMore(simde__m128i sets) {
  const simde__m128i one = simde_mm_set1_epi16(1);
  const simde__m128i rest = simde_mm_and_si128(sets, simde_mm_sub_epi16(sets, one));
  const simde__m128i more = simde_mm_and_si128(rest, simde_mm_sub_epi16(rest, one));
  return simde_mm_xor_si128(simde_mm_cmpeq_epi16(more, simde_mm_setzero_si128()),
                            simde_mm_set1_epi16(-1));
}

// Digits held at least once and at least twice, by lane, as cells or groups are added.
struct TTally {
  simde__m128i once = simde_mm_setzero_si128();
  simde__m128i twice = simde_mm_setzero_si128();

  void Add(const TTally& other) {
    twice = simde_mm_or_si128(simde_mm_or_si128(twice, other.twice),
                              simde_mm_and_si128(once, other.once));
    once = simde_mm_or_si128(once, other.once);
  }
  void AddCells(simde__m128i sets) {
    twice = simde_mm_or_si128(twice, simde_mm_and_si128(once, sets));
    once = simde_mm_or_si128(once, sets);
  }
  // The tally of the lane kLanes higher in each lane.
  template <int kLanes>
  TTally Shifted() const {
    return {simde_mm_srli_si128(once, 2 * kLanes), simde_mm_srli_si128(twice, 2 * kLanes)};
  }
  simde__m128i HeldOnce() const { return simde_mm_andnot_si128(twice, once); }
};

struct TScalarTally {
  TDigitSet once = 0;
  TDigitSet twice = 0;

  void Add(TDigitSet once2, TDigitSet twice2) {
    twice = static_cast<TDigitSet>(twice | twice2 | (once & once2));
    once = static_cast<TDigitSet>(once | once2);
  }
  void AddCell(TDigitSet set) { Add(set, 0); }
  TDigitSet HeldOnce() const { return static_cast<TDigitSet>(once & ~twice); }
};

TDigitSet HeldOnceIn(const TDigitSets& sets, int unit) {
  TScalarTally tally;
  for (const std::uint8_t index : kUnits.cells[unit]) tally.AddCell(sets[index]);
  return tally.HeldOnce();
}

template <int kLane>
TDigitSet Lane(simde__m128i v) {
  return static_cast<TDigitSet>(simde_mm_extract_epi16(v, kLane));
}

// Lanes 0-2 take the value of lane 0, lanes 3-5 that of lane 3, lanes 6-7 that of lane 6.
inline simde__m128i SpreadOverBoxes(simde__m128i v) {
  const simde__m128i firsts = simde_mm_and_si128(v, simde_mm_set_epi16(0, -1, 0, 0, -1, 0, 0, -1));
  const simde__m128i pairs = simde_mm_or_si128(firsts, simde_mm_slli_si128(firsts, 2));
  return simde_mm_or_si128(pairs, simde_mm_slli_si128(pairs, 2));
}

inline simde__m128i BoxLanes(const std::array<TDigitSet, kBoardSide>& onceInBox, int band) {
  const auto a = static_cast<short>(onceInBox[3 * band]);
  const auto b = static_cast<short>(onceInBox[3 * band + 1]);
  const auto c = static_cast<short>(onceInBox[3 * band + 2]);
  return simde_mm_set_epi16(c, c, b, b, b, a, a, a);
}

// The digits each of columns 1-8 holds once, a column a lane, out of rows 1-8 of every
// column and row 9: the columns turned into rows, whose order does not matter to a tally.
inline simde__m128i OnceInColumns(const simde__m128i* column,
                                  const std::array<TDigitSet, kBoardSide>& row9) {
  const simde__m128i a0 = simde_mm_unpacklo_epi16(column[0], column[1]);
  const simde__m128i a1 = simde_mm_unpackhi_epi16(column[0], column[1]);
  const simde__m128i a2 = simde_mm_unpacklo_epi16(column[2], column[3]);
  const simde__m128i a3 = simde_mm_unpackhi_epi16(column[2], column[3]);
  const simde__m128i a4 = simde_mm_unpacklo_epi16(column[4], column[5]);
  const simde__m128i a5 = simde_mm_unpackhi_epi16(column[4], column[5]);
  const simde__m128i a6 = simde_mm_unpacklo_epi16(column[6], column[7]);
  const simde__m128i a7 = simde_mm_unpackhi_epi16(column[6], column[7]);
  const simde__m128i b0 = simde_mm_unpacklo_epi32(a0, a2);
  const simde__m128i b1 = simde_mm_unpackhi_epi32(a0, a2);
  const simde__m128i b2 = simde_mm_unpacklo_epi32(a1, a3);
  const simde__m128i b3 = simde_mm_unpackhi_epi32(a1, a3);
  const simde__m128i b4 = simde_mm_unpacklo_epi32(a4, a6);
  const simde__m128i b5 = simde_mm_unpackhi_epi32(a4, a6);
  const simde__m128i b6 = simde_mm_unpacklo_epi32(a5, a7);
  const simde__m128i b7 = simde_mm_unpackhi_epi32(a5, a7);
  TTally columns;
  columns.AddCells(simde_mm_unpacklo_epi64(b0, b4));
  columns.AddCells(simde_mm_unpackhi_epi64(b0, b4));
  columns.AddCells(simde_mm_unpacklo_epi64(b1, b5));
  columns.AddCells(simde_mm_unpackhi_epi64(b1, b5));
  columns.AddCells(simde_mm_unpacklo_epi64(b2, b6));
  columns.AddCells(simde_mm_unpackhi_epi64(b2, b6));
  columns.AddCells(simde_mm_unpacklo_epi64(b3, b7));
  columns.AddCells(simde_mm_unpackhi_epi64(b3, b7));
  const auto lane = [&](int c) { return static_cast<short>(row9[c]); };
  columns.AddCells(
      simde_mm_set_epi16(lane(7), lane(6), lane(5), lane(4), lane(3), lane(2), lane(1), lane(0)));
  return columns.HeldOnce();
}

}  // namespace

// The first cell in column-major order holding exactly two digits; -1 when none does.
int TUnwatchedBoard::FirstPair() const {
  for (int c = 0; c < kBoardSide; ++c) {
    const simde__m128i v = LoadColumn(sets_, c);
    const int lanes = simde_mm_movemask_epi8(
        Single(simde_mm_and_si128(v, simde_mm_sub_epi16(v, simde_mm_set1_epi16(1)))));
    if (lanes != 0) return kBoardSide * c + std::countr_zero(static_cast<unsigned>(lanes)) / 2;
    const TDigitSet last = sets_[kBoardSide * c + 8];
    if (IsSingle(static_cast<TDigitSet>(last & (last - 1)))) return kBoardSide * c + 8;
  }
  return -1;
}

int TUnwatchedBoard::ChooseIndex() const {
  const int pair = FirstPair();
  return pair >= 0 ? pair : nonagrid::ChooseIndex(sets_);
}

// The sweep of the rules fixes a cell that is the only one of its row, its column or its
// box (tested in that order) to hold exactly one of its digits, and leaves the rest of a
// column after a fix. Here the digits each unit holds once are worked out eight rows at a
// time; a cell qualifies when its set shares exactly one digit with them. Only the fixed
// cell changes, so the columns after it stand as they were loaded, and only its row and
// box need working out again.
void TUnwatchedBoard::FixHiddenSingles() {
  simde__m128i column[kBoardSide];  // rows 1-8 of each column
  std::array<TDigitSet, kBoardSide> row9;
  TTally rows;
  TScalarTally rowNine;
  for (int c = 0; c < kBoardSide; ++c) {
    column[c] = LoadColumn(sets_, c);
    row9[c] = sets_[kBoardSide * c + 8];
    rows.AddCells(column[c]);
    rowNine.AddCell(row9[c]);
  }
  simde__m128i rowOnce = rows.HeldOnce();
  alignas(16) std::array<TDigitSet, kBoardSide - 1> onceInColumn;
  simde_mm_store_si128(reinterpret_cast<simde__m128i*>(onceInColumn.data()),
                       OnceInColumns(column, row9));
  TDigitSet onceInColumnNine;
  {
    TTally lines{column[8], simde_mm_setzero_si128()};
    lines.Add(lines.Shifted<1>());
    lines.Add(lines.Shifted<2>());
    lines.Add(lines.Shifted<4>());
    TScalarTally all{Lane<0>(lines.once), Lane<0>(lines.twice)};
    all.AddCell(row9[8]);
    onceInColumnNine = all.HeldOnce();
  }
  TDigitSet onceInRowNine = rowNine.HeldOnce();

  std::array<TDigitSet, kBoardSide> onceInBox;  // boxes in unit order
  simde__m128i boxOnce[3];                      // by band of columns, a box a lane
  for (int band = 0; band < 3; ++band) {
    TTally lines;
    TScalarTally lineNine;
    for (int c = 3 * band; c < 3 * band + 3; ++c) {
      lines.AddCells(column[c]);
      lineNine.AddCell(row9[c]);
    }
    TTally boxes = lines;
    boxes.Add(lines.Shifted<1>());
    boxes.Add(lines.Shifted<2>());
    // Row 9 belongs to the third box of the band, whose rows 7 and 8 lane 6 holds.
    boxes.Add({simde_mm_insert_epi16(simde_mm_setzero_si128(), lineNine.once, 6),
               simde_mm_insert_epi16(simde_mm_setzero_si128(), lineNine.twice, 6)});
    const simde__m128i once = boxes.HeldOnce();
    onceInBox[3 * band] = Lane<0>(once);
    onceInBox[3 * band + 1] = Lane<3>(once);
    onceInBox[3 * band + 2] = Lane<6>(once);
    boxOnce[band] = SpreadOverBoxes(once);
  }

  for (int c = 0; c < kBoardSide; ++c) {
    const int band = c / 3;
    const simde__m128i v = column[c];
    const TDigitSet onceInThisColumn = c < 8 ? onceInColumn[c] : onceInColumnNine;
    const simde__m128i columnOnce = simde_mm_set1_epi16(static_cast<short>(onceInThisColumn));
    const simde__m128i open = ThreeOrMore(v);
    // Mostly no open cell holds a digit its units hold once, and the column is passed over.
    const simde__m128i once =
        simde_mm_or_si128(simde_mm_or_si128(rowOnce, columnOnce), boxOnce[band]);
    const simde__m128i touched = simde_mm_andnot_si128(
        simde_mm_cmpeq_epi16(simde_mm_and_si128(v, once), simde_mm_setzero_si128()), open);
    if (simde_mm_movemask_epi8(touched) == 0 &&
        (!HasThreeOrMore(row9[c]) ||
         (row9[c] & (onceInRowNine | onceInThisColumn | onceInBox[3 * band + 2])) == 0)) {
      continue;
    }
    const simde__m128i hits = simde_mm_and_si128(
        open, simde_mm_or_si128(simde_mm_or_si128(Single(simde_mm_and_si128(v, rowOnce)),
                                                  Single(simde_mm_and_si128(v, columnOnce))),
                                Single(simde_mm_and_si128(v, boxOnce[band]))));
    const int lanes = simde_mm_movemask_epi8(hits);
    int r;
    if (lanes != 0) {
      r = std::countr_zero(static_cast<unsigned>(lanes)) / 2;
    } else {
      const TDigitSet set = row9[c];
      if (!HasThreeOrMore(set)) continue;
      if (!IsSingle(static_cast<TDigitSet>(set & onceInRowNine)) &&
          !IsSingle(static_cast<TDigitSet>(set & onceInThisColumn)) &&
          !IsSingle(static_cast<TDigitSet>(set & onceInBox[3 * band + 2]))) {
        continue;
      }
      r = 8;
    }

    const int index = kBoardSide * c + r;
    const TDigitSet set = sets_[index];
    alignas(16) std::array<TDigitSet, kBoardSide - 1> onceInRow;
    simde_mm_store_si128(reinterpret_cast<simde__m128i*>(onceInRow.data()), rowOnce);
    TDigitSet& onceInItsRow = r < 8 ? onceInRow[r] : onceInRowNine;
    TDigitSet& onceInItsBox = onceInBox[3 * band + r / 3];
    auto digit = static_cast<TDigitSet>(set & onceInItsRow);
    if (!IsSingle(digit)) digit = static_cast<TDigitSet>(set & onceInThisColumn);
    if (!IsSingle(digit)) digit = static_cast<TDigitSet>(set & onceInItsBox);
    FixHidden(index, digit);
    const auto& units = kUnits.of[index];
    onceInItsRow = HeldOnceIn(sets_, units[0]);
    onceInItsBox = HeldOnceIn(sets_, units[2]);
    rowOnce = simde_mm_load_si128(reinterpret_cast<const simde__m128i*>(onceInRow.data()));
    boxOnce[band] = BoxLanes(onceInBox, band);
  }
}

}  // namespace nonagrid
