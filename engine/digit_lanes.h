// Three digit sets side by side in the 16-bit lanes of a 64-bit word (the fourth lane stays
// 0), so that one plain integer operation works on three cells at once, on any machine.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/digit_sets.h"

namespace nonagrid {

// Lane 0 is the first cell in memory.
static_assert(std::endian::native == std::endian::little);

using TLanes = std::uint64_t;

namespace lanes {

inline constexpr TLanes kLow = 0x0000000100010001;   // bit 0 of lanes 0-2
inline constexpr TLanes kHigh = 0x8000800080008000;  // bit 15 of every lane

// Each of the following keeps to its own lanes because no digit set reaches bit 15.

// The high bit of every lane that is not 0.
constexpr TLanes NonZero(TLanes sets) { return ((sets | kHigh) - kLow) & kHigh; }
// Every lane with its lowest digit removed.
constexpr TLanes DropLowest(TLanes sets) { return sets & ((sets | kHigh) - kLow) & ~kHigh; }
// The high bit of every lane holding exactly one digit.
constexpr TLanes One(TLanes sets) { return NonZero(sets) & ~NonZero(DropLowest(sets)); }
// The high bit of every lane holding three digits or more.
constexpr TLanes ThreeOrMore(TLanes sets) { return NonZero(DropLowest(DropLowest(sets))); }

constexpr TDigitSet Lane(TLanes sets, int lane) {
  return static_cast<TDigitSet>(sets >> (16 * lane));
}
// A digit set in each of lanes 0-2.
constexpr TLanes Spread(TDigitSet set) { return TLanes{set} * kLow; }

// Rows 3k..3k+2 of column c (0..8), k = 0..2.
inline TLanes Load(const TDigitSets& sets, int c, int k) {
  TLanes four;  // the fourth is the next column's or a spare set
  std::memcpy(&four, &sets[c * kBoardSide + k * 3], sizeof four);
  return four & 0x0000FFFFFFFFFFFF;
}

}  // namespace lanes

// What a run of cells can take: digits any of them holds, and digits two or more hold.
template <typename T>
struct TTally {
  T once{};
  T shared{};

  constexpr void Add(T sets) {
    shared |= once & sets;
    once |= sets;
  }
  constexpr void Add(const TTally& other) {
    shared |= other.shared | (once & other.once);
    once |= other.once;
  }
  // Lanes 0-2 folded into lane 0.
  constexpr TTally<TDigitSet> Folded() const {
    TTally<TLanes> all{once & 0xFFFF, shared & 0xFFFF};
    all.Add(TTally<TLanes>{(once >> 16) & 0xFFFF, (shared >> 16) & 0xFFFF});
    all.Add(TTally<TLanes>{(once >> 32) & 0xFFFF, (shared >> 32) & 0xFFFF});
    return {static_cast<TDigitSet>(all.once), static_cast<TDigitSet>(all.shared)};
  }
};

}  // namespace nonagrid
