/*
 * Works out a cell's peers by number and keeps their cell indexes in a table. PeerColumn and
 * PeerRow each give one coordinate for the same k, so their cases must stay paired: for cell (5,
 * 5), k = 17 gives (4, 4) and k = 20 gives (6, 6).
 */
#include "engine/peers.h"

namespace nonagrid {
namespace {

int OffsetA(int p) { return BoxOffsetA[(p - 1) % 3]; }
int OffsetB(int p) { return BoxOffsetB[(p - 1) % 3]; }

// Skips p itself while walking the 8 other lines 1..9.
int OtherLine(int p, int i) { return i < p ? i : i + 1; }

TPeerTable BuildPeerIndex() {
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
}

}  // namespace

int PeerColumn(int c, int k) {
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

int PeerRow(int r, int k) {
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

const TPeerTable& PeerIndex() {
  // Built on the first call and once only, even if several threads arrive together; later calls
  // just read it.
  static const TPeerTable table = BuildPeerIndex();
  return table;
}

}  // namespace nonagrid
