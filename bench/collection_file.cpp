/*
 * Runs the file through the puzzle reader with automatic format choice, keeps the puzzles as
 * boards in reading order and prints the message of any other item to standard error.
 */
#include "bench/collection_file.h"

#include <cstdio>
#include <fstream>

#include "puzzle_file/puzzle_reader.h"

namespace nonagrid {

std::vector<TBoard> ReadCollectionFile(const std::string& path) {
  std::vector<TBoard> boards;
  std::ifstream in(path, std::ios::binary);
  if (!in) return boards;
  TPuzzleReader reader(*in.rdbuf(), TTextFormat::kAuto);
  TReadItem read;
  while (reader.Next(read)) {
    if (read.kind == TReadKind::kPuzzle) {
      boards.push_back(BoardFromCellTexts(read.Texts()));
    } else {
      // Without a positive line number the message names the file alone.
      const std::string where = read.line > 0 ? ":" + std::to_string(read.line) : "";
      std::fprintf(stderr, "%s%s: %s\n", path.c_str(), where.c_str(), read.message.c_str());
    }
  }
  return boards;
}

}  // namespace nonagrid
