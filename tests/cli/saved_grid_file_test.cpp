// The window's Save and the companion meet in the grid file format.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "puzzle_file/write_puzzle_file.h"
#include "run_program.h"

namespace nonagrid::test {
namespace {

// Saves the easy puzzle through the grid file writer, with the cells indexed column first and a 0
// turned into a space, then runs the solver program on that file and expects status 0 and the
// solved grid as its whole output.
TEST(EndToEnd, SolvesAGridFileSavedByTheWriter) {
  const std::string_view puzzle = kEasyPuzzle;
  TCellTexts texts;
  for (int i = 0; i < 81; ++i) {
    texts[i % 9][i / 9] = puzzle[i] == '0' ? " " : std::string(1, puzzle[i]);
  }
  const TScratchFolder dir;
  const std::string saved = dir.Path("saved.txt");
  ASSERT_TRUE(WritePuzzleFile(saved, texts).ok());

  const TProcess run = RunProgram(NONAGRID_SOLVE_BINARY, {saved});

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSolvedGrid) + " solved\n");
}

}  // namespace
}  // namespace nonagrid::test
