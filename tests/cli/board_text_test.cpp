/*
 * Checks how a board is written as text and how a result line is built on it. The parameterised
 * tests change one cell of kSolvedGrid through SetCell and expect the same grid with one character
 * replaced by WithCell, so a wrong place or a wrong character both show as a mismatch.
 */
#include "cli/board_text.h"

#include <gtest/gtest.h>

#include "cli/result_line.h"
#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

// c and r are the 1-based column and row, in the order SetCell and WithCell take them.
struct TCellCase {
  const char* name;
  int c;
  int r;
  std::string text;  // the cell's candidates
  char shown;
};

class BoardTextCell : public ::testing::TestWithParam<TCellCase> {};

// Each case changes one cell of a solved grid and checks the one character that changes.
TEST_P(BoardTextCell, ShowsTheCellAtItsRowMajorPlace) {
  const TCellCase& test = GetParam();
  TBoard board = BoardFromGrid(kSolvedGrid);
  board.SetCell(test.c, test.r, test.text);
  EXPECT_EQ(BoardText(board), WithCell(kSolvedGrid, test.c, test.r, test.shown));
}

// One candidate shows as itself, '0' included; none or several show as '.'. Column 2, row 1 is
// character 1 of the text, but would be character 9 with column and row swapped.
INSTANTIATE_TEST_SUITE_P(Cells, BoardTextCell,
                         ::testing::Values(TCellCase{"FixedInRowOne", 2, 1, "5", '5'},
                                           TCellCase{"FixedInColumnOne", 1, 2, "1", '1'},
                                           TCellCase{"LastCell", 9, 9, "3", '3'},
                                           TCellCase{"FixedZero", 4, 6, "0", '0'},
                                           TCellCase{"Open", 7, 3, "12", '.'},
                                           TCellCase{"AllCandidates", 5, 5, "123456789", '.'},
                                           TCellCase{"Emptied", 3, 8, "", '.'}),
                         TCaseName());

TEST(BoardText, AppendsAfterWhatIsThere) {
  std::string text = "show ";
  AppendBoardText(text, BoardFromGrid(kSolvedGrid));
  EXPECT_EQ(text, "show " + std::string(kSolvedGrid));
}

// suffix is all that must follow the 81 board characters, line end included.
struct TResultCase {
  const char* name;
  bool solved;
  bool stats;
  const char* suffix;
};

class ResultLine : public ::testing::TestWithParam<TResultCase> {};

TEST_P(ResultLine, IsTheBoardThenTheOutcome) {
  const TResultCase& test = GetParam();
  TResultFacts facts;
  facts.lastBoard = BoardFromGrid(kSolvedGrid);
  // Two candidates leave this cell open, so even the solved cases expect '.' here: the outcome
  // word has to come from facts.solved, not from the board.
  facts.lastBoard.SetCell(1, 1, "48");
  facts.solved = test.solved;
  // The counts are set in the cases without stats too, which shows that they are then left out.
  facts.steps = 12345;
  facts.guesses = 67;
  std::string line;
  AppendResultLine(line, facts, test.stats);
  EXPECT_EQ(line, WithCell(kSolvedGrid, 1, 1, '.') + test.suffix);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultLine,
                         ::testing::Values(TResultCase{"Solved", true, false, " solved\n"},
                                           TResultCase{"Unsolved", false, false, " unsolved\n"},
                                           TResultCase{"SolvedWithStats", true, true,
                                                       " solved steps=12345 guesses=67\n"},
                                           TResultCase{"UnsolvedWithStats", false, true,
                                                       " unsolved steps=12345 guesses=67\n"}),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
