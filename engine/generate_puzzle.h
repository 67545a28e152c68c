// Making puzzles: a completed grid drawn at random, then emptied cell by cell for as long as
// the givens left have one solution. Everything random comes from the program's own
// generator and integer mapping, so a seed gives the same puzzles on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/board.h"

namespace nonagrid {

// The cells emptied together, so that the givens keep the pattern.
enum class TSymmetry {
  kNone,
  kRotational,  // a half turn: (c, r) with (10 - c, 10 - r)
  kMirror,      // left and right: (c, r) with (10 - c, r)
};

// "none", "rotational" and "mirror".
std::optional<TSymmetry> SymmetryNamed(std::string_view name);

// Puzzle number index of the series seed: the givens of a grid drawn from the two numbers
// alone, each a cell fixed to its digit, every other cell open ("123456789"). It has
// exactly one solution and is minimal: emptying any one of its givens gives a puzzle with
// several. With a symmetry, the givens keep its pattern too, and the guarantee holds there
// as well: a pattern that would keep a given that could go alone is mended, or its grid
// passed over for the next grid of the same number. The same numbers give the same puzzle
// whatever counts the solutions, as long as it counts them right.
TBoard GeneratePuzzle(std::uint64_t seed, std::uint64_t index, TSymmetry symmetry);

}  // namespace nonagrid
