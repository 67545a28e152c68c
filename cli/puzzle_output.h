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
  // Called at every board the search goes through, so cheap enough for that: where the run
  // ends a search it has no more use for (by throwing TRunStopped), or, when the search runs
  // on the thread that shows progress, gives the progress display its turn.
  virtual void OnBoard() = 0;
};

}  // namespace nonagrid
