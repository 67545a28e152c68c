// Every puzzle the inputs give carries the name of its input and the line it begins on.
#include "cli/puzzle_source.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Breaks a puzzle of 81 cells into nine CRLF-ended lines of nine, so one puzzle takes up nine
// lines of its file.
std::string Rows(const std::string& puzzle) {
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += puzzle.substr(r * 9, 9) + "\r\n";
  return rows;
}

TEST(PuzzleSource, GivesEachPuzzleItsFileAndFirstLine) {
  const TScratchFolder dir;
  const std::string grids = dir.Write("grids.txt", "Grid 01\r\nby someone\r\n" + Rows(kEasyDots) +
                                                       "\r\nGrid 02\r\n" + Rows(kEasyDots));
  std::string grid = Rows(kEasyDots);
  // This file marks its empty cells with spaces instead of dots, so a row may begin or end in
  // blanks that belong to the puzzle.
  for (char& ch : grid) ch = ch == '.' ? ' ' : ch;
  const std::string gridFile = dir.Write("grid.txt", grid);
  std::istringstream standardInput("# a comment\n\n" + kEasyDots + "\n");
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
