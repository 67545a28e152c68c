#include "engine/reduction_facts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/digit_sets.h"
#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

constexpr TDigitSet kOtherCharacter = 1 << 10;

TDigitSet CharacterBit(char ch) {
  return ch >= '0' && ch <= '9' ? static_cast<TDigitSet>(1 << (ch - '0')) : kOtherCharacter;
}

// The characters of each cell as a set, and whether it is open or fixed: a board's own
// digit sets when it holds them, else bit d for the digit d and one bit for any other
// character, with the lengths beside them, since a set does not count repeats.
class TCellSets {
 public:
  explicit TCellSets(const TBoard& board) : strings_(!board.HoldsDigitSets()) {
    if (!strings_) {
      sets_ = &board.DigitSets();
      return;
    }
    for (int index = 0; index < kCellCount; ++index) {
      own_[index] = 0;
      for (const char ch : board.At(index)) own_[index] |= CharacterBit(ch);
      lengths_[index] = static_cast<std::uint8_t>(board.LengthAt(index));
    }
  }
  TCellSets(const TCellSets&) = delete;
  TCellSets& operator=(const TCellSets&) = delete;

  TDigitSet operator[](int index) const { return (*sets_)[index]; }
  bool Open(int index) const {
    const TDigitSet set = (*sets_)[index];
    return strings_ ? lengths_[index] > 1 : HasTwoOrMore(set);
  }
  bool Fixed(int index) const {
    const TDigitSet set = (*sets_)[index];
    return strings_ ? lengths_[index] == 1 : IsFixed(set);
  }

 private:
  bool strings_;
  TDigitSets own_{};
  std::array<std::uint8_t, kCellCount> lengths_{};
  const TDigitSets* sets_ = &own_;
};

bool OnlyPlaceIn(const TCellSets& sets, int index, TDigitSet bit, int firstPeer) {
  for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
    if (sets[kPeerIndex[index][k]] & bit) return false;
  }
  return true;
}

// The board as the lines told so far leave it: the cells fixed before the reduction or told
// since, and for every other cell what it held then without the digits of its fixed peers.
// Each fix is told only when it follows from this, so the lines read as a derivation.
class TDerivation {
 public:
  // Each cell is given once, before anything is asked.
  void Given(int index, TDigitSet set, bool fixed) {
    given_[index] = set;
    if (fixed) Fix(index, set);
  }

  TDigitSet Candidates(int index) const {
    if (fixed_[index]) return given_[index];
    const auto& of = kUnits.of[index];
    return given_[index] &
           static_cast<TDigitSet>(~(fixedIn_[of[0]] | fixedIn_[of[1]] | fixedIn_[of[2]]));
  }
  bool LastLeft(int index, TDigitSet bit) const { return Candidates(index) == bit; }
  bool OnlyPlaceIn(int index, TDigitSet bit, int firstPeer) const {
    for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
      if (Candidates(kPeerIndex[index][k]) & bit) return false;
    }
    return true;
  }
  void Fix(int index, TDigitSet bit) {
    fixed_[index] = true;
    given_[index] = bit;
    for (const std::uint8_t unit : kUnits.of[index]) fixedIn_[unit] |= bit;
  }

 private:
  std::array<TDigitSet, kCellCount> given_{};  // for a fixed cell, its digit
  std::array<bool, kCellCount> fixed_{};
  std::array<TDigitSet, kUnitCount> fixedIn_{};  // the digits fixed in each unit
};

constexpr std::array<std::pair<TUnitKind, int>, 3> kUnitPeerRanges = {
    {{TUnitKind::kRow, kRowPeers},
     {TUnitKind::kColumn, kColumnPeers},
     {TUnitKind::kBox, kBoxPeers}}};

// The first unit, row, column or box, in which no other cell holds the digit, both on the
// board the reduction left and as the lines so far have it. The unit the pass fixed the cell
// by is one: its other cells held the digit neither then nor later.
std::optional<TUnitKind> OnlyPlaceUnit(const TCellSets& sets, const TDerivation& told, int index,
                                       TDigitSet bit) {
  for (const auto& [unit, firstPeer] : kUnitPeerRanges) {
    if (OnlyPlaceIn(sets, index, bit, firstPeer) && told.OnlyPlaceIn(index, bit, firstPeer)) {
      return unit;
    }
  }
  return std::nullopt;
}

TFix FixAt(int index, char digit) {
  TFix fix;
  fix.c = ColumnOf(index);
  fix.r = RowOf(index);
  fix.digit = digit;
  return fix;
}

// The characters held by the open cells of each unit.
class TOpenInUnits {
 public:
  void Add(int index, TDigitSet set) {
    for (const std::uint8_t unit : kUnits.of[index]) open_[unit] |= set;
  }
  // Of the cells that share a unit with the cell at index, itself included.
  TDigitSet Around(int index) const {
    const auto& of = kUnits.of[index];
    return open_[of[0]] | open_[of[1]] | open_[of[2]];
  }

 private:
  std::array<TDigitSet, kUnitCount> open_{};
};

// Cell indices, at most one a cell, kept without the heap: a search makes one list a level.
class TCellList {
 public:
  void Add(int index) { cells_[size_++] = static_cast<std::uint8_t>(index); }
  bool Empty() const { return size_ == 0; }
  const std::uint8_t* begin() const { return cells_.data(); }
  const std::uint8_t* end() const { return cells_.data() + size_; }
  std::uint8_t* begin() { return cells_.data(); }
  std::uint8_t* end() { return cells_.data() + size_; }
  // Keeps the cells for which keep is true, in their order.
  template <typename TKeep>
  void Filter(TKeep keep) {
    int kept = 0;
    for (int i = 0; i < size_; ++i) {
      if (keep(cells_[i])) cells_[kept++] = cells_[i];
    }
    size_ = kept;
  }

 private:
  std::array<std::uint8_t, kCellCount> cells_;
  int size_ = 0;
};

// Tells the fixes in an order in which each follows from the board given and the lines
// before it. Elimination fixes first, pass after pass row by row, each once its other
// candidates are held by fixed peers: it fixes no cell whose digit an open cell around it
// still holds. Then the hidden singles in the order the pass met them, column by column,
// each in a unit where no other cell can hold its digit.
class TFixOrder {
 public:
  TFixOrder(const TBoard& given, const TBoard& reduced) : reduced_(reduced), sets_(reduced) {
    const TCellSets had(given);
    for (int r = 1; r <= kBoardSide; ++r) {
      for (int c = 1; c <= kBoardSide; ++c) {
        const int index = CellIndex(c, r);
        told_.Given(index, had[index], had.Fixed(index));
        if (sets_.Open(index)) {
          openAround_.Add(index, sets_[index]);
        } else if (had.Open(index) && sets_.Fixed(index)) {
          pending_.Add(index);
        }
      }
    }
  }

  void TellInto(std::vector<TFix>& fixes) {
    if (pending_.Empty()) return;
    TellEliminated(fixes);
    std::sort(pending_.begin(), pending_.end());
    pending_.Filter([&](int index) { return !TellHiddenSingle(index, fixes); });
    for (const int index : pending_) Tell(FixAt(index, Digit(index)), fixes);
  }

 private:
  char Digit(int index) const { return reduced_.At(index)[0]; }

  void TellEliminated(std::vector<TFix>& fixes) {
    for (bool told = true; told;) {
      told = false;
      pending_.Filter([&](int index) {
        const TDigitSet bit = CharacterBit(Digit(index));
        if (!told_.LastLeft(index, bit) || (openAround_.Around(index) & bit)) return true;
        TFix fix = FixAt(index, Digit(index));
        fix.reason = TFixReason::kLastLeft;
        Tell(fix, fixes);
        told = true;
        return false;
      });
    }
  }

  bool TellHiddenSingle(int index, std::vector<TFix>& fixes) {
    const TDigitSet bit = CharacterBit(Digit(index));
    TFix fix = FixAt(index, Digit(index));
    if (const std::optional<TUnitKind> unit = OnlyPlaceUnit(sets_, told_, index, bit)) {
      fix.reason = TFixReason::kOnlyPlace;
      fix.unit = *unit;
    } else if (told_.LastLeft(index, bit)) {
      fix.reason = TFixReason::kLastLeft;
    } else {
      return false;
    }
    Tell(fix, fixes);
    return true;
  }

  void Tell(const TFix& fix, std::vector<TFix>& fixes) {
    told_.Fix(CellIndex(fix.c, fix.r), CharacterBit(fix.digit));
    fixes.push_back(fix);
  }

  const TBoard& reduced_;
  const TCellSets sets_;
  TOpenInUnits openAround_;
  TDerivation told_;
  TCellList pending_;  // row by row
};

bool IsDigit(char ch) { return ch >= '1' && ch <= '9'; }

int ReadingPosition(int index) { return (RowOf(index) - 1) * kBoardSide + ColumnOf(index) - 1; }

// The first fixed peer, row by row, holding the same character as the fixed cell at index.
int ClashingPeer(const TBoard& board, int index) {
  const char value = board.At(index)[0];
  int first = index;
  for (int k = 0; k < kDistinctPeerCount; ++k) {
    const int peer = kPeerIndex[index][k];
    if (board.LengthAt(peer) == 1 && board.At(peer)[0] == value &&
        ReadingPosition(peer) < ReadingPosition(first)) {
      first = peer;
    }
  }
  return first;
}

}  // namespace

void FindFixes(const TBoard& given, const TBoard& reduced, std::vector<TFix>& fixes) {
  TFixOrder(given, reduced).TellInto(fixes);
}

// Row by row, a clash shows at the later cell of a pair; the earlier one is named first.
TRuleBreak FindRuleBreak(const TBoard& board) {
  std::array<TDigitSet, kBoardSide> rows{}, columns{}, boxes{};
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const int index = CellIndex(c, r);
      const int length = board.LengthAt(index);
      if (length == 0) return {TBreakKind::kEmptied, c, r};
      if (length > 1) continue;
      const char value = board.At(index)[0];
      if (!IsDigit(value)) return {TBreakKind::kNotADigit, c, r};
      const TDigitSet bit = CharacterBit(value);
      TDigitSet& row = rows[r - 1];
      TDigitSet& column = columns[c - 1];
      TDigitSet& box = boxes[BoxNumber(c, r) - 1];
      if ((row | column | box) & bit) {
        const int peer = ClashingPeer(board, index);
        return {TBreakKind::kClash, ColumnOf(peer), RowOf(peer), c, r};
      }
      row |= bit;
      column |= bit;
      box |= bit;
    }
  }
  return {};
}

std::vector<TRuleBreak> FindFixedBreaks(const TBoard& board) {
  std::vector<TRuleBreak> breaks;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      if (board.Length(c, r) != 1) continue;
      const char value = board.Cell(c, r)[0];
      if (!IsDigit(value)) {
        breaks.push_back({TBreakKind::kNotADigit, c, r});
        continue;
      }
      const int index = CellIndex(c, r);
      for (const auto& [unit, firstPeer] : kUnitPeerRanges) {
        for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
          const int peer = kPeerIndex[index][k];
          const bool later = ReadingPosition(peer) > ReadingPosition(index);
          // A pair in a row and a box, or a column and a box, is told once, by its line.
          const bool toldBefore =
              unit == TUnitKind::kBox && (ColumnOf(peer) == c || RowOf(peer) == r);
          if (later && !toldBefore && board.LengthAt(peer) == 1 && board.At(peer)[0] == value) {
            breaks.push_back({TBreakKind::kClash, c, r, ColumnOf(peer), RowOf(peer), unit});
          }
        }
      }
    }
  }
  return breaks;
}

int CellsWithLength(const TBoard& board, int length) {
  int count = 0;
  for (int index = 0; index < kCellCount; ++index) {
    if (board.LengthAt(index) == length) ++count;
  }
  return count;
}

}  // namespace nonagrid
