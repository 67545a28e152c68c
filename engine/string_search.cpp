/*
 * Reduces and searches a board directly on its candidate strings. Each level of SolveStrings
 * narrows its own copy of the board it is given, shows it, and stops on a contradiction or when no
 * cell is open. Otherwise it fixes one candidate at a time in the chosen cell and recurses. Levels
 * share no state but the view, and the given board stays intact for restoring the copy.
 */
#include "engine/string_search.h"

#include <array>
#include <cstdint>

#include "engine/choose_cell.h"
#include "engine/peers.h"
#include "engine/units.h"

namespace nonagrid {
namespace {

bool EliminationSweep(TBoard& board) {
  bool changed = false;
  for (int index = 0; index < kCellCount; ++index) {
    if (board.LengthAt(index) < 2) continue;
    std::string cell(board.At(index));
    for (int k = 0; k < kDistinctPeerCount; ++k) {
      const int peer = kPeerIndex[index][k];
      if (board.LengthAt(peer) != 1) continue;
      const std::size_t found = cell.find(board.At(peer)[0]);
      if (found == std::string::npos) continue;
      // One fixed peer takes one copy of its character per sweep: "551" beside a single fixed 5
      // becomes "51", and the next sweep makes it "1".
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
  std::string rest(board.At(index));
  for (int k = firstPeer; k < firstPeer + kUnitPeers; ++k) {
    RemoveDigits(rest, board.At(kPeerIndex[index][k]));
  }
  // "123" in a unit whose other cells hold 1 and 2 but no 3 leaves "3". When nothing is left the
  // cell keeps its candidates.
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

void ReduceStrings(TBoard& board) {
  // Ends because each repeat follows a sweep that deleted at least one character.
  while (EliminationSweep(board)) {
  }
  HiddenSinglesSweep(board);
}

bool IsContradictory(const TBoard& board) {
  std::array<std::uint16_t, kUnitCount> seen{};
  for (int index = 0; index < kCellCount; ++index) {
    const std::string_view cell = board.At(index);
    if (cell.empty()) return true;
    if (cell.size() > 1) continue;
    if (cell[0] < '1' || cell[0] > '9') return true;
    const auto digit = static_cast<std::uint16_t>(1u << (cell[0] - '1'));
    // Peers share at least one unit, so a repeated digit is caught at the later cell of the pair.
    for (const std::uint8_t unit : kUnits.of[index]) {
      if (seen[unit] & digit) return true;
      seen[unit] |= digit;
    }
  }
  return false;
}

std::pair<int, int> ChooseCell(const TBoard& board) {
  const int index = ChooseIndexBy([&](int cell) { return board.LengthAt(cell); });
  if (index < 0) return {0, 0};
  return {ColumnOf(index), RowOf(index)};
}

bool SolveStrings(const TBoard& board, TSolveView& view) {
  TBoard work = board;
  ReduceStrings(work);
  view.ShowBoard(work);
  if (IsContradictory(work)) return false;
  // With no emptied cell left, a board without an open cell is complete.
  const auto [c, r] = ChooseCell(work);
  if (c == 0) return true;

  view.SetCellColor(c, r, kRed);
  // Copied because work is overwritten while the loop still reads the candidates.
  const std::string candidates(work.Cell(c, r));
  for (const char digit : candidates) {
    work.SetCell(c, r, std::string_view(&digit, 1));
    view.ShowBoard(work);
    if (SolveStrings(work, view)) return true;
    view.SetCellColor(c, r, kBlack);
    // The next digit is tried on the board as it was given, not on the reduced one.
    work = board;
    view.ShowBoard(work);
  }
  view.SetCellColor(c, r, kBlack);
  return false;
}

}  // namespace nonagrid
