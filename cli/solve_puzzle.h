// Solving one puzzle and writing down what nonagrid-solve prints for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/puzzle_output.h"
#include "engine/board.h"

namespace nonagrid {

struct TOutputOptions {
  bool trace = false;  // every view call before the result line
  bool stats = false;  // steps and guesses on the result line
  // Above 0: the solutions are counted, up to this many, and put on the result line.
  std::int64_t countLimit = 0;
  bool explain = false;  // the search in words before the result line, after any trace
  bool json = false;     // the result as a JSON object instead of the result line
};

struct TSolvedPuzzle {
  bool solved = false;
  // The trace and explanation, if asked for, then the result line; LF line ends.
  std::string text;
  std::size_t resultLine = 0;  // where the result line begins in text
};

TSolvedPuzzle SolvePuzzle(const TBoard& board, const TOutputOptions& options);
// The same, handing the trace and explanation over to output in parts as they grow, so that
// text holds only
// the rest; throws TRunStopped when output says the run is stopping.
TSolvedPuzzle SolvePuzzle(const TBoard& board, const TOutputOptions& options,
                          TPuzzleOutput& output);

}  // namespace nonagrid
