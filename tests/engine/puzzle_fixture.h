// The sample puzzles in tests/engine/data.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nonagrid::test {

struct TFixturePuzzle {
  std::string name;  // collection and line, e.g. "easy50_line14"
  std::string line;  // the 81 characters
  int shows = 0;     // boards the search shows
  int colours = 0;   // colour changes the search makes
};

// Every puzzle of both sample files; empty when a file cannot be read.
std::vector<TFixturePuzzle> FixturePuzzles();

void PrintTo(const TFixturePuzzle& puzzle, std::ostream* out);

}  // namespace nonagrid::test
