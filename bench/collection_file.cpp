#include "bench/collection_file.h"

#include <cstdio>
#include <fstream>

#include "puzzle_file/collection_line.h"

namespace nonagrid {

std::vector<TBoard> ReadCollectionFile(const std::string& path) {
  std::vector<TBoard> boards;
  std::ifstream in(path);
  std::string line;
  int number = 0;
  TCellTexts texts;
  while (std::getline(in, line)) {
    ++number;
    switch (ParseCollectionLine(line, texts)) {
      case TCollectionLine::kPuzzle:
        boards.push_back(BoardFromCellTexts(texts));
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
