// The 27 units of the board (9 rows, 9 columns, 9 boxes) by cell index, for the parts of
// the engine that reason about whole units at once rather than peer by peer.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

namespace nonagrid {

inline constexpr int kUnitCount = 27;

struct TUnits {
  // The CellIndex of the 9 cells of each unit: rows 0..8, columns 9..17, boxes 18..26.
  std::array<std::array<std::uint8_t, kBoardSide>, kUnitCount> cells;
  // The row, column and box unit of each cell.
  std::array<std::array<std::uint8_t, 3>, kCellCount> of;
};

constexpr TUnits BuildUnits() {
  TUnits units{};
  std::array<int, kUnitCount> filled{};
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      const int index = CellIndex(c, r);
      const int box = (c - 1) / 3 * 3 + (r - 1) / 3;
      units.of[index] = {static_cast<std::uint8_t>(r - 1),
                         static_cast<std::uint8_t>(kBoardSide + c - 1),
                         static_cast<std::uint8_t>(2 * kBoardSide + box)};
      for (const std::uint8_t unit : units.of[index]) {
        units.cells[unit][filled[unit]++] = static_cast<std::uint8_t>(index);
      }
    }
  }
  return units;
}

inline constexpr TUnits kUnits = BuildUnits();

}  // namespace nonagrid
