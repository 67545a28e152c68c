#include "tests/engine/brute_force_count.h"

#include <array>

#include "engine/count_solutions.h"
#include "engine/digit_sets.h"

namespace nonagrid::test {
namespace {

// The candidates 1-9 of each cell, row by row, as the count takes them.
std::array<TDigitSet, 81> RowMajorSets(const TBoard& board) {
  std::array<TDigitSet, 81> sets{};
  TDigitSets byColumn;
  if (!CountableSets(board, byColumn)) return sets;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) sets[(r - 1) * 9 + c - 1] = byColumn[CellIndex(c, r)];
  }
  return sets;
}

bool ArePeers(int a, int b) {
  return a != b &&
         (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// Each cell's 20 peers, found by the rule above rather than the engine's tables. Plain arrays:
// the sanitizer pass would not inline a container's accessors here.
struct TPeerTable {
  int of[81][20];
};
TPeerTable PeerTable() {
  TPeerTable table{};
  for (int cell = 0; cell < 81; ++cell) {
    int count = 0;
    for (int other = 0; other < 81 && count < 20; ++other) {
      if (ArePeers(cell, other)) table.of[cell][count++] = other;
    }
  }
  return table;
}

// The plainest count there is: every cell in turn, every digit of it that no cell before it
// took and no peer is fixed to.
std::int64_t BruteForceFrom(TDigitSet* sets, int from, std::int64_t limit) {
  if (from == 81) return 1;
  static const TPeerTable peers = PeerTable();
  const TDigitSet start = sets[from];
  std::int64_t found = 0;
  for (int digit = 1; digit <= 9 && found < limit; ++digit) {
    const TDigitSet bit = static_cast<TDigitSet>(1u << digit);
    bool allowed = (start & bit) != 0;
    for (int i = 0; i < 20 && allowed; ++i) {
      const int peer = peers.of[from][i];
      const bool taken = peer < from || !HasTwoOrMore(sets[peer]);
      allowed = !(taken && sets[peer] == bit);
    }
    if (!allowed) continue;
    sets[from] = bit;
    found += BruteForceFrom(sets, from + 1, limit - found);
  }
  sets[from] = start;
  return found;
}

}  // namespace

std::int64_t BruteForceCount(const TBoard& board, std::int64_t limit) {
  std::array<TDigitSet, 81> sets = RowMajorSets(board);
  return BruteForceFrom(sets.data(), 0, limit);
}

}  // namespace nonagrid::test
