/*
 * Loads sample puzzles from two text files, each line holding 81 board characters followed by
 * key=value fields.
 */
#include "tests/engine/puzzle_fixture.h"

#include <fstream>

namespace nonagrid::test {

namespace {

// A missing key gives -1. std::stoi stops at the first character that is not part of the number,
// so "line=14 shows=3" gives 14 for line.
int Field(const std::string& rest, const std::string& key) {
  const std::size_t at = rest.find(key + "=");
  if (at == std::string::npos) return -1;
  return std::stoi(rest.substr(at + key.size() + 1));
}

void AppendFile(const std::string& collection, std::vector<TFixturePuzzle>& puzzles) {
  std::string path = NONAGRID_ENGINE_TEST_DATA;
  path += "/" + collection + "_sample.txt";
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    // The length check also keeps substr(81) valid: a line of exactly 81 characters leaves an
    // empty rest, and its fields become -1.
    if (text.size() < 81 || text[0] == '#') continue;
    const std::string rest = text.substr(81);
    TFixturePuzzle puzzle;
    puzzle.name = collection + "_line" + std::to_string(Field(rest, "line"));
    puzzle.line = text.substr(0, 81);
    puzzle.shows = Field(rest, "shows");
    puzzle.colours = Field(rest, "colours");
    puzzles.push_back(puzzle);
  }
}

}  // namespace

std::vector<TFixturePuzzle> FixturePuzzles() {
  std::vector<TFixturePuzzle> puzzles;
  AppendFile("easy50", puzzles);
  AppendFile("top1465", puzzles);
  return puzzles;
}

void PrintTo(const TFixturePuzzle& puzzle, std::ostream* out) { *out << puzzle.name; }

}  // namespace nonagrid::test
