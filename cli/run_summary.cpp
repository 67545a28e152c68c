#include "cli/run_summary.h"

#include <cmath>
#include <cstdio>

namespace nonagrid {

std::string SummaryLine(const TRunTotals& totals, double seconds) {
  const double rate = seconds > 0 ? static_cast<double>(totals.puzzles) / seconds : 0.0;
  char text[200];
  std::snprintf(text, sizeof text,
                "%lld puzzles, %lld solved, %lld unsolved, %lld lines skipped, %.3f s, "
                "%.0f puzzles/s",
                static_cast<long long>(totals.puzzles), static_cast<long long>(totals.solved),
                static_cast<long long>(totals.unsolved),
                static_cast<long long>(totals.linesSkipped), seconds, std::round(rate));
  return text;
}

}  // namespace nonagrid
