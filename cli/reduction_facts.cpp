#include "cli/reduction_facts.h"

#include <array>
#include <cstdint>
#include <optional>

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
    return strings_ ? lengths_[index] > 1 : (set & (set - 1)) != 0;
  }
  bool Fixed(int index) const {
    const TDigitSet set = (*sets_)[index];
    return strings_ ? lengths_[index] == 1 : set != 0 && (set & (set - 1)) == 0;
  }

 private:
  bool strings_;
  TDigitSets own_{};
  std::array<std::uint8_t, kCellCount> lengths_{};
  const TDigitSets* sets_ = &own_;
};

// The characters held by the open cells and by the fixed cells of each unit.
class TUnitSets {
 public:
  explicit TUnitSets(const TCellSets& sets) {
    for (int index = 0; index < kCellCount; ++index) {
      if (sets.Open(index)) {
        Add(open_, index, sets[index]);
      } else if (sets.Fixed(index)) {
        Add(fixed_, index, sets[index]);
      }
    }
  }
  // Of the cells that share a unit with the cell at index, itself included.
  TDigitSet OpenAround(int index) const { return Around(open_, index); }
  TDigitSet FixedAround(int index) const { return Around(fixed_, index); }

 private:
  using TSets = std::array<TDigitSet, kUnitCount>;

  static void Add(TSets& units, int index, TDigitSet set) {
    for (const std::uint8_t unit : kUnits.of[index]) units[unit] |= set;
  }
  static TDigitSet Around(const TSets& units, int index) {
    const auto& of = kUnits.of[index];
    return units[of[0]] | units[of[1]] | units[of[2]];
  }

  TSets open_{};
  TSets fixed_{};
};

bool OnlyPlaceIn(const TCellSets& sets, int index, TDigitSet bit, int firstPeer) {
  for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
    if (sets[kPeerIndex[index][k]] & bit) return false;
  }
  return true;
}

// The cell itself is fixed, so it adds only its own digit to what its fixed peers hold.
TFix FixOf(TDigitSet had, const TBoard& reduced, const TCellSets& sets, const TUnitSets& units,
           int index) {
  TFix fix;
  fix.c = ColumnOf(index);
  fix.r = RowOf(index);
  fix.digit = reduced.At(index)[0];
  const TDigitSet bit = CharacterBit(fix.digit);
  if (!(units.OpenAround(index) & bit) && (had & ~bit & ~units.FixedAround(index)) == 0) {
    fix.reason = TFixReason::kLastLeft;
    return fix;
  }
  for (const auto& [unit, firstPeer] : {std::pair{TUnitKind::kRow, kRowPeers},
                                        {TUnitKind::kColumn, kColumnPeers},
                                        {TUnitKind::kBox, kBoxPeers}}) {
    if (OnlyPlaceIn(sets, index, bit, firstPeer)) {
      fix.reason = TFixReason::kOnlyPlace;
      fix.unit = unit;
      return fix;
    }
  }
  return fix;
}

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
  const TCellSets had(given);
  const TCellSets sets(reduced);
  std::optional<TUnitSets> units;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const int index = CellIndex(c, r);
      if (had.Open(index) && sets.Fixed(index)) {
        if (!units) units.emplace(sets);
        fixes.push_back(FixOf(had[index], reduced, sets, *units, index));
      }
    }
  }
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

int CellsWithLength(const TBoard& board, int length) {
  int count = 0;
  for (int index = 0; index < kCellCount; ++index) {
    if (board.LengthAt(index) == length) ++count;
  }
  return count;
}

}  // namespace nonagrid
