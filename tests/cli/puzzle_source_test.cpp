// Every puzzle the inputs give carries the name of its input and the line it begins on.
#include "cli/puzzle_source.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

const std::string kPuzzle =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

std::string Rows(const std::string& puzzle) {
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += puzzle.substr(r * 9, 9) + "\r\n";
  return rows;
}

TEST(PuzzleSource, GivesEachPuzzleItsFileAndFirstLine) {
  const TScratchFolder dir;
  const std::string grids = dir.Write(
      "grids.txt", "Grid 01\r\nby someone\r\n" + Rows(kPuzzle) + "\r\nGrid 02\r\n" + Rows(kPuzzle));
  std::string grid = Rows(kPuzzle);
  for (char& ch : grid) ch = ch == '.' ? ' ' : ch;
  const std::string gridFile = dir.Write("grid.txt", grid);
  std::istringstream standardInput("# a comment\n\n" + kPuzzle + "\n");
  std::vector<std::string> reports;
  TPuzzleSource source({grids, gridFile, "-"}, standardInput,
                       [&](const std::string& message) { reports.push_back(message); });

  std::vector<std::string> got;
  TSourcePuzzle puzzle;
  while (source.Next(puzzle)) {
    ASSERT_TRUE(puzzle.file);
    got.push_back(*puzzle.file + ":" + std::to_string(puzzle.line));
  }
  EXPECT_EQ(got, (std::vector<std::string>{grids + ":3", grids + ":14", gridFile + ":1", "-:3"}));
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace nonagrid::test
