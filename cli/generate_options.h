// What nonagrid-solve --generate is asked for.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/generate_puzzle.h"

namespace nonagrid {

struct TGenerateOptions {
  std::int64_t count = 0;  // puzzles to write
  std::uint64_t seed = 0;
  TSymmetry symmetry = TSymmetry::kNone;
  // Only puzzles whose search tries from least to most digits are written.
  std::int64_t leastGuesses = 0;
  std::int64_t mostGuesses = std::numeric_limits<std::int64_t>::max();
};

}  // namespace nonagrid
