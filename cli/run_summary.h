// The closing line nonagrid-solve writes to standard error.
#pragma once

#include <cstdint>
#include <string>

namespace nonagrid {

struct TRunTotals {
  std::int64_t puzzles = 0;
  std::int64_t solved = 0;
  std::int64_t unsolved = 0;
  std::int64_t linesSkipped = 0;  // collection lines that were not a puzzle
};

// "P puzzles, S solved, U unsolved, K lines skipped, T s, R puzzles/s", without line end,
// with "1 puzzle" and "1 line"; the rate is 0 when no measurable time has passed.
std::string SummaryLine(const TRunTotals& totals, double seconds);

}  // namespace nonagrid
