#include "engine/reduction_facts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

constexpr TDigitSet kOtherCharacter = 1 << 10;

int ColumnOf(int index) { return index / kBoardSide + 1; }
int RowOf(int index) { return index % kBoardSide + 1; }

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
    if (sets[PeerIndex()[index][k]] & bit) return false;
  }
  return true;
}

// The board as the lines told so far leave it: the cells fixed before the reduction or told
// since, and for every other cell what it held then without the digits of its fixed peers.
// Each fix is told only when it follows from this, so the lines read as a derivation.
class TDerivation {
 public:
  explicit TDerivation(const TCellSets& given) {
    for (int index = 0; index < kCellCount; ++index) {
      fixed_[index] = given.Fixed(index);
      candidates_[index] = given[index];
    }
    for (int index = 0; index < kCellCount; ++index) {
      if (fixed_[index]) TakeFromPeers(index);
    }
  }

  bool LastLeft(int index, TDigitSet bit) const { return candidates_[index] == bit; }
  bool OnlyPlaceIn(int index, TDigitSet bit, int firstPeer) const {
    for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
      if (candidates_[PeerIndex()[index][k]] & bit) return false;
    }
    return true;
  }
  void Fix(int index, TDigitSet bit) {
    fixed_[index] = true;
    candidates_[index] = bit;
    TakeFromPeers(index);
  }

 private:
  void TakeFromPeers(int index) {
    for (int k = 0; k < kDistinctPeerCount; ++k) {
      const int peer = PeerIndex()[index][k];
      if (!fixed_[peer]) candidates_[peer] &= static_cast<TDigitSet>(~candidates_[index]);
    }
  }

  std::array<bool, kCellCount> fixed_{};
  std::array<TDigitSet, kCellCount> candidates_{};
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

// Tells the fixes in an order in which each follows from the board given and the lines
// before it. Elimination fixes first, pass after pass row by row, each once its other
// candidates are held by fixed peers: it fixes no cell whose digit an open cell around it
// still holds. Then the hidden singles in the order the pass met them, column by column,
// each in a unit where no other cell can hold its digit.
class TFixOrder {
 public:
  TFixOrder(const TBoard& reduced, const TCellSets& given, const TCellSets& sets)
      : reduced_(reduced), sets_(sets), units_(sets), told_(given) {
    for (int r = 1; r <= kBoardSide; ++r) {
      for (int c = 1; c <= kBoardSide; ++c) {
        const int index = CellIndex(c, r);
        if (given.Open(index) && sets.Fixed(index)) pending_.push_back(index);
      }
    }
  }

  void TellInto(std::vector<TFix>& fixes) {
    TellEliminated(fixes);
    std::sort(pending_.begin(), pending_.end());
    std::vector<int> left;
    for (const int index : pending_) {
      if (!TellHiddenSingle(index, fixes)) left.push_back(index);
    }
    for (const int index : left) Tell(FixAt(index, Digit(index)), fixes);
  }

 private:
  char Digit(int index) const { return reduced_.At(index)[0]; }

  void TellEliminated(std::vector<TFix>& fixes) {
    for (bool told = true; told;) {
      told = false;
      std::vector<int> waiting;
      for (const int index : pending_) {
        const TDigitSet bit = CharacterBit(Digit(index));
        if (told_.LastLeft(index, bit) && !(units_.OpenAround(index) & bit)) {
          TFix fix = FixAt(index, Digit(index));
          fix.reason = TFixReason::kLastLeft;
          Tell(fix, fixes);
          told = true;
        } else {
          waiting.push_back(index);
        }
      }
      pending_.swap(waiting);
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
  const TCellSets& sets_;
  TUnitSets units_;
  TDerivation told_;
  std::vector<int> pending_;
};

bool IsDigit(char ch) { return ch >= '1' && ch <= '9'; }

int ReadingPosition(int index) { return (RowOf(index) - 1) * kBoardSide + ColumnOf(index) - 1; }

// The first fixed peer, row by row, holding the same character as the fixed cell at index.
int ClashingPeer(const TBoard& board, int index) {
  const char value = board.At(index)[0];
  int first = index;
  for (int k = 0; k < kDistinctPeerCount; ++k) {
    const int peer = PeerIndex()[index][k];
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
  for (int index = 0; index < kCellCount; ++index) {
    if (had.Open(index) && sets.Fixed(index)) {
      TFixOrder(reduced, had, sets).TellInto(fixes);
      return;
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
