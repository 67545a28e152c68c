// The line nonagrid-solve prints for each puzzle.
#pragma once

#include <cstdint>
#include <string>

#include "engine/board.h"

namespace nonagrid {

struct TResultFacts {
  TBoard lastBoard;  // the last board the search showed
  bool solved = false;
  std::int64_t steps = 0;
  std::int64_t guesses = 0;
};

// "<BoardText of lastBoard> solved|unsolved", with stats " steps=S guesses=G", then LF.
void AppendResultLine(std::string& out, const TResultFacts& facts, bool stats);

}  // namespace nonagrid
