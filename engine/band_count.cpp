// A counter made for speed alone. Each digit has three band masks of 27 bits, one bit for
// every cell of three rows where the digit may still go (bit 9 * row + column, the row
// within the band). A band holds the digit once in each of its rows and once in each of its
// boxes, so the boxes a digit can take in each row must make up a matching of rows to
// boxes; keeping only the cells of some matching removes in one table look-up what box and
// line interactions would, and finds a dead end as a band without any matching. A row left
// with one cell fixes it, which also covers a box left with one cell, since that box's row
// then loses its other boxes. Between the rounds of band narrowing, each digit whose bands
// changed is matched the same way across them, stack by stack (bands to columns), and a
// column left with one cell fixes it; then cells left with one digit are fixed. The search
// guesses on a cell of two digits where there is one.
#include "engine/band_count.h"

#include <array>
#include <bit>

#include "engine/digit_sets.h"

namespace nonagrid {
namespace {

constexpr int kDigits = 9;
constexpr int kBands = 3;
constexpr int kWords = kDigits * kBands;
constexpr std::uint32_t kRow = 0x1ff;
constexpr std::uint32_t kBand = 0x7ffffff;
constexpr std::uint32_t kBoxColumns = 0x7 | 0x7 << 9 | 0x7 << 18;
constexpr std::uint32_t kColumn = 1 | 1 << 9 | 1 << 18;

// By a row's 9 bits: bit j for each box j the row has a cell in.
constexpr std::array<std::uint8_t, 512> kBoxesOfRow = [] {
  std::array<std::uint8_t, 512> table{};
  for (std::uint32_t row = 0; row < 512; ++row) {
    for (int box = 0; box < 3; ++box) {
      if ((row >> (3 * box) & 0x7) != 0) table[row] |= static_cast<std::uint8_t>(1 << box);
    }
  }
  return table;
}();

// By the boxes of the three rows (bit 3 * row + box): the row and box pairs that belong to
// some matching of rows to boxes; 0 when there is none. Read across, the same table takes
// the bands of a stack's three columns.
constexpr std::array<std::uint16_t, 512> kMatchedPairs = [] {
  constexpr std::array<std::array<int, 3>, 6> kOrders = {
      {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
  std::array<std::uint16_t, 512> table{};
  for (std::uint32_t pairs = 0; pairs < 512; ++pairs) {
    for (const auto& order : kOrders) {
      std::uint32_t matching = 0;
      for (int row = 0; row < 3; ++row) matching |= 1u << (3 * row + order[row]);
      if ((pairs & matching) == matching) table[pairs] |= static_cast<std::uint16_t>(matching);
    }
  }
  return table;
}();

// kMatchedPairs as the cells of those pairs.
constexpr std::array<std::uint32_t, 512> kMatchedCells = [] {
  std::array<std::uint32_t, 512> table{};
  for (std::uint32_t pairs = 0; pairs < 512; ++pairs) {
    for (int pair = 0; pair < 9; ++pair) {
      if ((kMatchedPairs[pairs] >> pair & 1) != 0) {
        table[pairs] |= 0x7u << (9 * (pair / 3) + 3 * (pair % 3));
      }
    }
  }
  return table;
}();

// By bit position: the other cells of its row and box within the band.
constexpr std::array<std::uint32_t, 27> kBandPeers = [] {
  std::array<std::uint32_t, 27> table{};
  for (int at = 0; at < 27; ++at) {
    const std::uint32_t row = kRow << (9 * (at / 9));
    const std::uint32_t box = kBoxColumns << (3 * (at % 9 / 3));
    table[at] = (row | box) & ~(1u << at);
  }
  return table;
}();

struct TBandBoard {
  std::array<std::uint32_t, kWords> cells;  // by 3 * digit index + band
  // The masks as last narrowed: a word that differs has lost cells since.
  std::array<std::uint32_t, kWords> narrowed;
  std::array<std::uint32_t, kBands> open;  // the cells not fixed yet
};

// The digit index d (digit d + 1) goes into the cell at bit of band; false when it cannot.
bool Place(TBandBoard& board, int d, int band, std::uint32_t bit) {
  const int word = 3 * d + band;
  if ((board.cells[word] & bit) == 0) return false;
  board.open[band] &= ~bit;
  for (int other = band; other < kWords; other += kBands) board.cells[other] &= ~bit;
  const int at = std::countr_zero(bit);
  board.cells[word] = (board.cells[word] & ~kBandPeers[at]) | bit;
  const std::uint32_t column = ~(kColumn << (at % 9));
  board.cells[3 * d + (band + 1) % 3] &= column;
  board.cells[3 * d + (band + 2) % 3] &= column;
  return true;
}

constexpr std::uint32_t LoneBit(std::uint32_t row) { return (row & (row - 1)) == 0 ? row : 0; }

// Keeps the cells of the word's band that some matching of rows to boxes uses, and fixes
// every open cell that is the last of its row.
bool NarrowBand(TBandBoard& board, int word) {
  std::uint32_t cells = board.cells[word];
  const std::uint32_t pairs = kBoxesOfRow[cells & kRow] | kBoxesOfRow[cells >> 9 & kRow] << 3 |
                              kBoxesOfRow[cells >> 18] << 6;
  cells &= kMatchedCells[pairs];
  if (cells == 0) return false;
  board.cells[word] = cells;
  board.narrowed[word] = cells;
  const int band = word % 3;
  std::uint32_t lone =
      (LoneBit(cells & kRow) | LoneBit(cells >> 9 & kRow) << 9 | LoneBit(cells >> 18) << 18) &
      board.open[band];
  for (; lone != 0; lone &= lone - 1) {
    if (!Place(board, word / 3, band, lone & -lone)) return false;
  }
  return true;
}

// Narrows every band that lost cells since it was last narrowed, until none has; digits
// collects the digits whose bands changed.
bool NarrowBands(TBandBoard& board, std::uint32_t& digits) {
  for (bool again = true; again;) {
    again = false;
    for (int word = 0; word < kWords; ++word) {
      if (board.cells[word] == board.narrowed[word]) continue;
      again = true;
      digits |= 1u << (word / 3);
      if (!NarrowBand(board, word)) return false;
    }
  }
  return true;
}

// In each stack a digit goes once into each band and once into each column, so the bands of
// its columns make up a matching too; keeps the columns of some matching in every band.
bool NarrowStacks(TBandBoard& board, int d, bool& changed) {
  std::array<std::uint32_t, kBands> columns;
  for (int band = 0; band < kBands; ++band) {
    const std::uint32_t cells = board.cells[3 * d + band];
    columns[band] = (cells | cells >> 9 | cells >> 18) & kRow;
  }
  std::array<std::uint32_t, kBands> keep{};
  for (int shift = 0; shift < 9; shift += 3) {
    const std::uint32_t pairs = (columns[0] >> shift & 0x7) | (columns[1] >> shift & 0x7) << 3 |
                                (columns[2] >> shift & 0x7) << 6;
    const std::uint32_t matched = kMatchedPairs[pairs];
    if (matched == 0) return false;
    for (int band = 0; band < kBands; ++band) keep[band] |= (matched >> (3 * band) & 0x7) << shift;
  }
  for (int band = 0; band < kBands; ++band) {
    const std::uint32_t cells = board.cells[3 * d + band];
    board.cells[3 * d + band] = cells & keep[band] * kColumn;
    changed = changed || board.cells[3 * d + band] != cells;
  }
  return true;
}

// Fixes the digit where a column has one cell left for it; false when one has none.
bool FixColumnSingles(TBandBoard& board, int d, bool& changed) {
  std::uint32_t once = 0;
  std::uint32_t twice = 0;
  for (int band = 0; band < kBands; ++band) {
    const std::uint32_t cells = board.cells[3 * d + band];
    for (int shift = 0; shift < 27; shift += 9) {
      const std::uint32_t row = cells >> shift & kRow;
      twice |= once & row;
      once |= row;
    }
  }
  if (once != kRow) return false;
  const std::uint32_t lone = (once & ~twice) * kColumn;
  if (lone == 0) return true;
  for (int band = 0; band < kBands; ++band) {
    for (std::uint32_t bits = board.cells[3 * d + band] & lone & board.open[band]; bits != 0;
         bits &= bits - 1) {
      if (!Place(board, d, band, bits & -bits)) return false;
      changed = true;
    }
  }
  return true;
}

// The digit index of a cell's one digit; kDigits when a cell fixed since took its last.
int DigitAt(const TBandBoard& board, int band, std::uint32_t bit) {
  int d = 0;
  while (d < kDigits && (board.cells[3 * d + band] & bit) == 0) ++d;
  return d;
}

// Fixes the open cells with one digit left; false when one has none.
bool FixNakedSingles(TBandBoard& board, bool& changed) {
  for (int band = 0; band < kBands; ++band) {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    for (int word = band; word < kWords; word += kBands) {
      twice |= once & board.cells[word];
      once |= board.cells[word];
    }
    const std::uint32_t open = board.open[band];
    if ((open & ~once) != 0) return false;
    for (std::uint32_t lone = open & ~twice; lone != 0; lone &= lone - 1) {
      const std::uint32_t bit = lone & -lone;
      const int d = DigitAt(board, band, bit);
      if (d == kDigits || !Place(board, d, band, bit)) return false;
      changed = true;
    }
  }
  return true;
}

// Narrows until nothing changes; false on a dead end.
bool Settle(TBandBoard& board) {
  for (bool changed = true; changed;) {
    std::uint32_t digits = 0;
    if (!NarrowBands(board, digits)) return false;
    changed = false;
    for (; digits != 0; digits &= digits - 1) {
      const int d = std::countr_zero(digits);
      if (!NarrowStacks(board, d, changed) || !FixColumnSingles(board, d, changed)) return false;
    }
    if (!changed && !FixNakedSingles(board, changed)) return false;
  }
  return true;
}

struct TChoice {
  int band = -1;  // -1: every cell is fixed
  std::uint32_t bit = 0;
};

// An open cell of two digits if there is one, else one of the fewest.
TChoice ChooseCell(const TBandBoard& board) {
  TChoice best;
  int fewest = kDigits + 1;
  for (int band = 0; band < kBands; ++band) {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    for (int word = band; word < kWords; word += kBands) {
      const std::uint32_t cells = board.cells[word];
      thrice |= twice & cells;
      twice |= once & cells;
      once |= cells;
    }
    const std::uint32_t open = board.open[band];
    const std::uint32_t pairs = open & ~thrice;
    if (pairs != 0) return {band, pairs & -pairs};
    for (std::uint32_t bits = open; bits != 0 && fewest > 3; bits &= bits - 1) {
      const std::uint32_t bit = bits & -bits;
      int count = 0;
      for (int word = band; word < kWords; word += kBands) count += (board.cells[word] & bit) != 0;
      if (count < fewest) {
        fewest = count;
        best = {band, bit};
      }
    }
  }
  return best;
}

class TBandCount {
 public:
  TBandCount(std::int64_t limit, TDigitSets* first, TSearchTicker* ticker)
      : limit_(limit), first_(first), ticker_(ticker) {}

  // board is settled; the last digit is tried on board itself.
  void CountFrom(TBandBoard& board) {
    const TChoice choice = ChooseCell(board);
    if (choice.band < 0) {
      if (found_++ == 0 && first_ != nullptr) KeepFirst(board);
      return;
    }
    std::uint32_t digits = 0;
    for (int d = 0; d < kDigits; ++d) {
      if ((board.cells[3 * d + choice.band] & choice.bit) != 0) digits |= 1u << d;
    }
    for (; found_ < limit_; digits &= digits - 1) {
      if (ticker_ != nullptr) ticker_->Tick();
      const int d = std::countr_zero(digits);
      if ((digits & (digits - 1)) == 0) {
        if (Place(board, d, choice.band, choice.bit) && Settle(board)) CountFrom(board);
        return;
      }
      TBandBoard guess = board;
      if (Place(guess, d, choice.band, choice.bit) && Settle(guess)) CountFrom(guess);
    }
  }

  std::int64_t Found() const { return found_; }

 private:
  void KeepFirst(const TBandBoard& board) {
    first_->fill(0);
    for (int word = 0; word < kWords; ++word) {
      const int band = word % 3;
      for (std::uint32_t bits = board.cells[word]; bits != 0; bits &= bits - 1) {
        const int at = std::countr_zero(bits);
        const int row = 3 * band + at / 9;
        (*first_)[CellIndex(at % 9 + 1, row + 1)] = static_cast<TDigitSet>(2u << (word / 3));
      }
    }
  }

  std::int64_t limit_;
  TDigitSets* first_;
  TSearchTicker* ticker_;
  std::int64_t found_ = 0;
};

TBandBoard BandBoardOf(const TDigitSets& sets) {
  TBandBoard board{};
  // Most cells of a puzzle are open to every digit: they are gathered first.
  std::array<std::uint32_t, kBands> everyDigit{};
  for (int index = 0; index < kCellCount; ++index) {
    const int row = index % kBoardSide;
    const std::uint32_t bit = 1u << (9 * (row % 3) + index / kBoardSide);
    const TDigitSet set = sets[index] & kDigitsOneToNine;
    if (set == kDigitsOneToNine) {
      everyDigit[row / 3] |= bit;
      continue;
    }
    for (std::uint32_t digits = set >> 1; digits != 0; digits &= digits - 1) {
      board.cells[3 * std::countr_zero(digits) + row / 3] |= bit;
    }
  }
  for (int word = 0; word < kWords; ++word) board.cells[word] |= everyDigit[word % 3];
  // Every band is narrowed once, an empty one too.
  board.narrowed.fill(~0u);
  board.open.fill(kBand);
  return board;
}

}  // namespace

std::int64_t CountByBands(const TDigitSets& sets, std::int64_t limit, TDigitSets* first,
                          TSearchTicker* ticker) {
  TBandBoard board = BandBoardOf(sets);
  TBandCount count(limit, first, ticker);
  if (Settle(board)) count.CountFrom(board);
  return count.Found();
}

}  // namespace nonagrid
