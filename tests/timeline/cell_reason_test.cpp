// Why a cell of a board shown is what it is, on a search worked out by hand: the puzzle of
// the companion's hand-worked explanation, whose steps are
//   1 the board narrowed (r1c9 = 7 ...), guess on r5c5   2 try r5c5 = 6
//   3 narrowed, guess on r6c5   4 try r6c5 = 8   5 narrowed: r6c6 has no digit left
//   6 the board of step 3 again   7 try r6c5 = 9   8 narrowed, guess on r7c5 ...
#include "timeline/cell_reason.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

class THistoryView : public TSolveView {
 public:
  explicit THistoryView(TSearchHistory& history) : history_(history) {}
  void ShowBoard(const TBoard& board) override { history_.Shown(board); }
  void SetCellColor(int c, int r, TColor colour) override { history_.Coloured(c, r, colour); }

 private:
  TSearchHistory& history_;
};

constexpr std::string_view kHandWorked =
    "48392165.9673458.125187.4.3548132.7.7295...3.1.67..2.5.7...95..81.2.376.695..73.2";

struct TReasonCase {
  const char* name;
  std::int64_t step;
  int c;
  int r;
  std::string reason;
};

class CellReasonOnTheHandWorkedSearch : public ::testing::TestWithParam<TReasonCase> {};

TEST_P(CellReasonOnTheHandWorkedSearch, IsTheExplanationsWords) {
  const TReasonCase& test = GetParam();
  const TBoard start = BoardFromPuzzle(kHandWorked);
  TSearchHistory history(start);
  THistoryView view(history);
  Solve(start, view);
  ASSERT_EQ(history.Steps(), 12);
  EXPECT_EQ(CellReason(history, test.step, test.c, test.r), test.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellReasonOnTheHandWorkedSearch,
    ::testing::Values(
        TReasonCase{"Given", 1, 1, 1, "r1c1 = 4: given"},
        TReasonCase{"FixedByTheReduction", 1, 9, 1, "r1c9 = 7: last digit left"},
        TReasonCase{"StillFixedLater", 7, 9, 1, "r1c9 = 7: last digit left"},
        TReasonCase{"OpenAndGuessedNext", 1, 5, 5,
                    "r5c5 holds 68\n"
                    "guess on r5c5 (68): fewest candidates, first of 10 in column order"},
        TReasonCase{"Open", 1, 6, 5, "r5c6 holds 48"},
        TReasonCase{"Tried", 2, 5, 5,
                    "guess on r5c5 (68): fewest candidates, first of 10 in column order\n"
                    "try r5c5 = 6"},
        // The second digit, tried on the level's board shown again: chosen at step 3.
        TReasonCase{"TriedAfterAFailure", 7, 5, 6,
                    "guess on r6c5 (89): fewest candidates, first of 9 in column order\n"
                    "try r6c5 = 9"},
        TReasonCase{"FixedBelowAGuess", 5, 6, 5, "r5c6 = 4: last digit left"},
        TReasonCase{"DeadEnd", 5, 6, 6, "dead end: r6c6 has no digit left"}),
    TCaseName());

// Row 4 and row 5 of the solved grid both end up holding 5 in column 1.
TEST(CellReason, NamesBothCellsOfAClashAmongTheGivens) {
  const TBoard start = BoardFromPuzzle(
      "483921657967345821251876493548132976529564138136798245372689514814253769695417382");
  TSearchHistory history(start);
  THistoryView view(history);
  EXPECT_FALSE(Solve(start, view));
  EXPECT_EQ(CellReason(history, 1, 1, 4), "r4c1 = 5: given\ndead end: r4c1 and r5c1 both hold 5");
  EXPECT_EQ(CellReason(history, 1, 1, 5), "r5c1 = 5: given\ndead end: r4c1 and r5c1 both hold 5");
  EXPECT_EQ(CellReason(history, 1, 2, 5), "r5c2 = 2: given");
}

TEST(CellReason, SaysWhenTheBoardACellWasFixedOnIsGone) {
  const TBoard start = BoardFromPuzzle(kHandWorked);
  TSearchHistory history(start, 1);  // only the newest board is kept
  THistoryView view(history);
  Solve(start, view);
  ASSERT_EQ(history.FirstKept(), 12);
  EXPECT_EQ(CellReason(history, 12, 9, 1), "r1c9 = 7: fixed on a board no longer held");
  EXPECT_EQ(CellReason(history, 12, 1, 1), "r1c1 = 4: given");
}

}  // namespace
}  // namespace nonagrid::test
