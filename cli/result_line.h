// The line nonagrid-solve prints for each puzzle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/board.h"

namespace nonagrid {

struct TResultFacts {
  TBoard lastBoard;  // the last board the search showed
  bool solved = false;
  std::int64_t steps = 0;
  std::int64_t guesses = 0;
  // When counted: how many solutions the puzzle has, up to the limit of the count.
  std::optional<std::int64_t> solutions;
  std::int64_t countLimit = 0;
};

// "<lastBoard as AppendBoardText writes it> solved|unsolved", with stats " steps=S
// guesses=G", when counted " solutions=K" (" solutions=N+" once the count reached its limit
// N), then LF.
void AppendResultLine(std::string& out, const TResultFacts& facts, bool stats);

}  // namespace nonagrid
