#include "bench/collection_file.h"

#include <cstdio>
#include <fstream>

#include "cli/collection_line.h"

namespace nonagrid {

std::vector<TBoard> ReadCollectionFile(const std::string& path) {
  std::vector<TBoard> boards;
  std::ifstream in(path);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TBoard board;
    switch (ParseCollectionLine(line, board)) {
      case TCollectionLine::kPuzzle:
        boards.push_back(board);
        break;
      case TCollectionLine::kNotAPuzzle:
        std::fprintf(stderr, "%s:%d: not a puzzle\n", path.c_str(), number);
        break;
      case TCollectionLine::kSkipped:
        break;
    }
  }
  return boards;
}

}  // namespace nonagrid
