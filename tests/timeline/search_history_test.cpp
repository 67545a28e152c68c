// The boards a search showed, kept with their colours: held to the view calls of the same
// search, and bounded in memory.
#include "timeline/search_history.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "tests/support/call_log.h"
#include "tests/support/case_name.h"
#include "tests/support/random_boards.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// What the C library's heap has handed out, where it says; else 0.
std::size_t HeapBytesInUse() {
#ifdef __GLIBC__
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so the sum needs
  // both.
  return info.uordblks + info.hblkhd;
#else
  return 0;
#endif
}

// Hands every call to the history and keeps it in the log beside it.
class TRecordedSearch : public TSolveView {
 public:
  // The limit goes to the history alone; the log is the reference that the history's boards are
  // compared with.
  TRecordedSearch(const TBoard& start, std::size_t limit) : history(start, limit) {}
  void ShowBoard(const TBoard& board) override {
    history.Shown(board);
    log.ShowBoard(board);
  }
  void SetCellColor(int c, int r, TColor colour) override {
    history.Coloured(c, r, colour);
    log.SetCellColor(c, r, colour);
  }

  TSearchHistory history;
  TCallLog log;
};

// Steps each board of the log with the cells red that the calls before it left red, and a
// try after each red and after each board shown again.
void ExpectHeldAsLogged(const TSearchHistory& history, const std::vector<TViewCall>& calls) {
  TRedCells red;
  std::int64_t step = 0;
  int tries = 0;
  int restores = 0;
  bool afterBlack = false;
  for (const TViewCall& call : calls) {
    if (call.kind == TViewCall::TKind::kColour) {
      // A colour call other than red takes the cell out of the set, so red mirrors the colours on
      // screen when the next board is shown.
      red.Set(call.c, call.r, call.colour == kRed);
      // The last colour call before a board decides: black there marks the board as one shown
      // again after a failed try.
      afterBlack = call.colour == kBlack;
      continue;
    }
    ++step;
    const bool restored = afterBlack;
    // Cleared for each board, so that a board following another without a colour call between them
    // does not count as restored.
    afterBlack = false;
    // Skips only after the step is counted and the flag cleared, so that boards the history has
    // let go still keep the numbering right.
    if (!history.Holds(step)) continue;
    const TShownBoard shown = history.At(step);
    // A failed ASSERT leaves only this function; the parameterised test looks at HasFailure to
    // stop its own loop.
    ASSERT_EQ(shown.board, call.board) << "step " << step;
    ASSERT_EQ(shown.red, red) << "step " << step;
    EXPECT_EQ(shown.kind == TShownKind::kRestored, restored) << "step " << step;
    tries += shown.kind == TShownKind::kTried ? 1 : 0;
    restores += shown.kind == TShownKind::kRestored ? 1 : 0;
  }
  EXPECT_EQ(history.Steps(), step);
  // tries and restores count held boards only, so the totals can be checked only when no board was
  // let go.
  if (history.FirstKept() == 1) {
    TSearchTally tally;
    for (const TViewCall& call : calls) {
      if (call.kind == TViewCall::TKind::kShow) {
        tally.Shown();
      } else {
        tally.Coloured(call.colour);
      }
    }
    EXPECT_EQ(tries, tally.Guesses());
    // The first board is one step, each try adds two, the tried board and the one narrowed from
    // it, and each restore adds one: 3 tries and 1 restore make 1 + 6 + 1 = 8 steps.
    EXPECT_EQ(step, 1 + 2 * tries + restores);
  }
}

class SearchHistoryOf : public ::testing::TestWithParam<TRandomBoardsCase> {};

TEST_P(SearchHistoryOf, HoldsEveryBoardWithItsColours) {
  TRandomBoards boards(GetParam().seed);
  // One generator serves all the boards, so board i depends on the draws for those before it. The
  // loop stops at the first failing board, which the trace below prints as a grid.
  for (int i = 0; i < GetParam().count && !HasFailure(); ++i) {
    const TBoard board = GetParam().board(boards, i);
    SCOPED_TRACE(::testing::PrintToString(board));
    TRecordedSearch search(board, TSearchHistory::kDefaultByteLimit);
    // The result is not looked at: a search that finds no solution must be recorded just as well.
    Solve(board, search);
    ExpectHeldAsLogged(search.history, search.log.Calls());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SearchHistoryOf,
    ::testing::Values(
        TRandomBoardsCase{"PartlyFilledGrids", 31, 40,
                          [](TRandomBoards& boards, int i) {
                            // Opens 40 to 79 percent of the cells, one more with each board: i = 0
                            // gives 40 and i = 39 gives 79.
                            return boards.PartlyFilled(40 + static_cast<unsigned>(i) % 40);
                          }},
        TRandomBoardsCase{"GridsWithAWrongGiven", 32, 40,
                          [](TRandomBoards& boards, int i) {
                            // Staying below 100 percent matters here, since WithAWrongGiven looks
                            // for a cell that is still fixed.
                            return boards.WithAWrongGiven(40 + static_cast<unsigned>(i) % 40);
                          }},
        TRandomBoardsCase{"AnyStrings", 33, 20,
                          [](TRandomBoards& boards, int) { return boards.AnyStrings(); }}),
    TCaseName());

TEST(SearchHistory, LetsTheOldestBoardsGoPastItsLimit) {
  const TBoard start = BoardFromPuzzle(
      "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
  constexpr std::size_t kLimit = 20'000;
  TRecordedSearch search(start, kLimit);
  Solve(start, search);
  const TSearchHistory& history = search.history;
  // Shows that the search really outgrew the limit; without that the checks below would prove
  // little, and FirstKept() - 1 would be no step at all.
  ASSERT_GT(history.FirstKept(), 1);
  EXPECT_LE(history.Bytes(), kLimit);
  EXPECT_FALSE(history.Holds(history.FirstKept() - 1));
  EXPECT_TRUE(history.Holds(history.Steps()));
  // Checks the boards still held, and that Steps counts the dropped ones too.
  ExpectHeldAsLogged(history, search.log.Calls());
}

// The longest search in bench/data, whole.
TEST(SearchHistory, HoldsTheLongestSearchWithin64Megabytes) {
  std::ifstream file(std::string(NONAGRID_BENCH_DATA) + "/long_search.txt");
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  // Takes the puzzle alone, without whatever follows it on the line.
  const TBoard start = BoardFromPuzzle(line.substr(0, 81));
  // Read after the line and the start board are made, so that the difference leaves them out.
  const std::size_t heldBefore = HeapBytesInUse();
  TSearchHistory history(start);
  // Feeds the history without a log, whose recorded calls would otherwise count towards the heap
  // measured below.
  class TView : public TSolveView {
   public:
    explicit TView(TSearchHistory& history) : history_(history) {}
    void ShowBoard(const TBoard& board) override { history_.Shown(board); }
    void SetCellColor(int c, int r, TColor colour) override { history_.Coloured(c, r, colour); }

   private:
    TSearchHistory& history_;
  } view(history);
  Solve(start, view);
  // An exact count, so a change to the order in which the search guesses is likely to alter it.
  EXPECT_EQ(history.Steps(), 230'962);
  EXPECT_EQ(history.FirstKept(), 1);
  EXPECT_LE(history.Bytes(), std::size_t{64} << 20);
  // Holds the history's own account in Bytes to what the heap really handed out, while the history
  // is still alive. Where HeapBytesInUse returns 0 the difference is 0 and this check says
  // nothing.
  EXPECT_LE(HeapBytesInUse() - heldBefore, std::size_t{64} << 20);
}

}  // namespace
}  // namespace nonagrid::test
