// Where the output of a puzzle goes while its search runs.
#pragma once

#include <string>

namespace nonagrid {

// Thrown through the search when the run is stopping (the results can no longer be
// written), so that a long search ends at once.
struct TRunStopped {};

class TPuzzleOutput {
 public:
  virtual ~TPuzzleOutput() = default;
  // Takes text, whole lines that come before the rest of the puzzle's output, and leaves
  // it empty. May wait until there is room for it. Throws TRunStopped.
  virtual void TakePart(std::string& text) = 0;
  // Throws TRunStopped once the run is stopping; cheap enough to call for every board.
  virtual void ThrowIfStopped() = 0;
};

}  // namespace nonagrid
