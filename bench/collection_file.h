// Reading the puzzles of a collection file for the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"

namespace nonagrid {

// The puzzles of a collection file as nonagrid-solve reads them; lines that are not a puzzle
// are reported on standard error and skipped. An unreadable file gives none.
std::vector<TBoard> ReadCollectionFile(const std::string& path);

}  // namespace nonagrid
