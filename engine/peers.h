// The 24 peer positions of a cell: the other cells of its row, its column and its box.
//
// For cell (c, r) and k = 1..24, (PeerColumn(c, k), PeerRow(r, k)) is its k-th peer:
//   k  1..8   the row, columns left to right without c;
//   k  9..16  the column, rows top to bottom without r;
//   k 17..20  the four cells of the box that share neither its row nor its column;
//   k 21..24  the four cells of the box that share its row (21, 22) or column (23, 24).
// So 1..20 are the 20 distinct peers, and 1..8, 9..16 and 17..24 are the cell's three
// units (row, column, box) as contiguous ranges of 8 other cells each; the box range
// repeats four cells that the row and column ranges already hold.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

namespace nonagrid {

inline constexpr int kPeerCount = 24;
inline constexpr int kDistinctPeerCount = 20;
// Where each unit's 8 other cells start among the peers (0-based), and how many they are.
inline constexpr int kRowPeers = 0;
inline constexpr int kColumnPeers = 8;
inline constexpr int kBoxPeers = 16;
inline constexpr int kUnitPeers = 8;

// Offsets to the two other lines of the same band of three, indexed by (p - 1) mod 3 for
// a column or row p: p = 1, 4, 7 gives +1/+2; 2, 5, 8 gives -1/+1; 3, 6, 9 gives -2/-1.
inline constexpr std::array<int, 3> BoxOffsetA = {+1, -1, -2};
inline constexpr std::array<int, 3> BoxOffsetB = {+2, +1, -1};

namespace peers_detail {

constexpr int OffsetA(int p) { return BoxOffsetA[(p - 1) % 3]; }
constexpr int OffsetB(int p) { return BoxOffsetB[(p - 1) % 3]; }

// Skips p itself while walking the 8 other lines 1..9.
constexpr int OtherLine(int p, int i) { return i < p ? i : i + 1; }

}  // namespace peers_detail

// k must lie in 1..24.
constexpr int PeerColumn(int c, int k) {
  using namespace peers_detail;
  if (k <= 8) return OtherLine(c, k);
  if (k <= 16) return c;
  switch (k) {
    case 17:
    case 19:
    case 21:
      return c + OffsetA(c);
    case 18:
    case 20:
    case 22:
      return c + OffsetB(c);
    default:
      return c;  // 23, 24
  }
}

constexpr int PeerRow(int r, int k) {
  using namespace peers_detail;
  if (k <= 8) return r;
  if (k <= 16) return OtherLine(r, k - 8);
  switch (k) {
    case 17:
    case 18:
    case 23:
      return r + OffsetA(r);
    case 19:
    case 20:
    case 24:
      return r + OffsetB(r);
    default:
      return r;  // 21, 22
  }
}

// kPeerIndex[cell][k - 1] is the CellIndex of the k-th peer of the cell with that index.
using TPeerTable = std::array<std::array<std::uint8_t, kPeerCount>, kCellCount>;

inline constexpr TPeerTable kPeerIndex = [] {
  TPeerTable table{};
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      for (int k = 1; k <= kPeerCount; ++k) {
        table[CellIndex(c, r)][k - 1] =
            static_cast<std::uint8_t>(CellIndex(PeerColumn(c, k), PeerRow(r, k)));
      }
    }
  }
  return table;
}();

}  // namespace nonagrid
