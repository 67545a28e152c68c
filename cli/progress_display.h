// The progress bar nonagrid-solve keeps on standard error during a long run.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace nonagrid {

struct TProgress {
  std::int64_t puzzles = 0;                 // puzzles finished
  std::uint64_t bytesRead = 0;              // of the input, as far as it has been read
  std::optional<std::uint64_t> totalBytes;  // unknown when reading a pipe
};

// "[#####...............]  25%  1200 puzzles  3000/s"; without the bar and percentage
// when the total is unknown.
std::string ProgressText(const TProgress& progress, double seconds);

// Draws the bar on one line, rewritten in place, but only once a run has taken more than a
// second and only when err is a terminal and the results are not: results written to the
// same terminal would run into the bar, and short runs and redirected output stay clean.
class TProgressDisplay {
 public:
  TProgressDisplay(std::ostream& err, bool errIsTerminal, bool outIsTerminal)
      : err_(err), enabled_(errIsTerminal && !outIsTerminal) {}

  // Redraws at most every tenth of a second.
  void Update(const TProgress& progress, double seconds);
  // Writes line (without its line end) on a line of its own; a bar on display is cleared
  // first and comes back with the next Update.
  void Message(const std::string& line);
  // Removes the bar, if shown.
  void Clear();

 private:
  std::ostream& err_;
  bool enabled_;
  bool shown_ = false;
  double lastDrawn_ = 0;
};

}  // namespace nonagrid
