/*
 * Narrows a board by elimination and hidden singles, on digit sets where the board allows it and
 * on the candidate strings otherwise. Both sweeps on strings write to the board as they go, so
 * later cells see earlier results and the visiting order matters.
 */
#include "engine/reduce.h"

#include "engine/peers.h"
#include "engine/reduce_digit_sets.h"

namespace nonagrid {
namespace {

constexpr int kRowPeers = 0;
constexpr int kColumnPeers = 8;
constexpr int kBoxPeers = 16;
constexpr int kUnitSize = 8;

bool EliminationSweep(TBoard& board) {
  bool changed = false;
  for (int index = 0; index < kCellCount; ++index) {
    if (board.LengthAt(index) < 2) continue;
    std::string cell(board.At(index));
    // Stops before the four repeated box peers: erase takes one occurrence, so a repeat could take
    // a second from a string holding a digit twice.
    for (int k = 0; k < kDistinctPeerCount; ++k) {
      const int peer = PeerIndex()[index][k];
      if (board.LengthAt(peer) != 1) continue;
      const std::size_t found = cell.find(board.At(peer)[0]);
      if (found == std::string::npos) continue;
      cell.erase(found, 1);
      changed = true;
    }
    board.SetAt(index, cell);
  }
  return changed;
}

// Fixes the cell when exactly one of its candidates is left after removing those of the
// unit's 8 other cells.
bool FixFromUnit(TBoard& board, int index, int firstPeer) {
  // With "279" and a unit whose other cells hold 2 and 9 but no 7, "7" is left and fixed.
  std::string rest(board.At(index));
  for (int k = firstPeer; k < firstPeer + kUnitSize; ++k) {
    RemoveDigits(rest, board.At(PeerIndex()[index][k]));
  }
  if (rest.size() != 1) return false;
  board.SetAt(index, rest);
  return true;
}

void HiddenSinglesSweep(TBoard& board) {
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      const int index = CellIndex(c, r);
      if (board.LengthAt(index) <= 2) continue;
      if (FixFromUnit(board, index, kRowPeers) || FixFromUnit(board, index, kColumnPeers) ||
          FixFromUnit(board, index, kBoxPeers)) {
        break;  // one fix per column in a sweep
      }
    }
  }
}

}  // namespace

void RemoveDigits(std::string& s, std::string_view t) {
  for (const char ch : t) {
    const std::size_t found = s.find(ch);
    if (found != std::string::npos) s.erase(found, 1);
  }
}

void ReduceStepByStep(TBoard& board) {
  // Ends because each pass that reports a change has erased at least one character.
  while (EliminationSweep(board)) {
  }
  HiddenSinglesSweep(board);
}

void Reduce(TBoard& board) {
  if (!ReduceAsDigitSets(board)) ReduceStepByStep(board);
}

}  // namespace nonagrid
