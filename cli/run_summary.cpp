/*
 * Formats the closing totals of a run as one line, without a line end, choosing singular or plural
 * for puzzles and skipped lines.
 */
#include "cli/run_summary.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace nonagrid {

namespace {

// "1 puzzle", "2 puzzles".
std::string Counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

std::string SummaryLine(const TRunTotals& totals, double seconds) {
  // With no measurable time the rate is given as 0 instead of dividing by zero.
  const double rate = seconds > 0 ? static_cast<double>(totals.puzzles) / seconds : 0.0;
  char rest[100];
  std::snprintf(rest, sizeof rest, ", %lld solved, %lld unsolved, ",
                static_cast<long long>(totals.solved), static_cast<long long>(totals.unsolved));
  char time[100];
  // Rounding first takes halves away from zero, so 2.5 prints as 3, where %.0f alone would usually
  // give 2.
  std::snprintf(time, sizeof time, " skipped, %.3f s, %.0f puzzles/s", seconds, std::round(rate));
  return Counted(totals.puzzles, "puzzle", "puzzles") + rest +
         Counted(totals.linesSkipped, "line", "lines") + time;
}

}  // namespace nonagrid
