#include "engine/solve.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/call_log.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// A grid missing twelve cells, all in columns 1 to 3. Narrowed, each of them keeps two
// candidates; (1, 1) is guessed first, and its first candidate, 2, is wrong.
constexpr char kStart[] =
    "..8531796365947182..1268435.1.8965736..4532185831729648..615327.5.389641136724859";
constexpr char kStartNarrowed[] = R"(
  [24] [24] 8    5 3 1   7 9 6
  3    6    5    9 4 7   1 8 2
  [79] [79] 1    2 6 8   4 3 5
  [24] 1    [24] 8 9 6   5 7 3
  6    [79] [79] 4 5 3   2 1 8
  5    8    3    1 7 2   9 6 4
  8    [49] [49] 6 1 5   3 2 7
  [27] 5    [27] 3 8 9   6 4 1
  1    3    6    7 2 4   8 5 9)";
// kStartNarrowed with (1, 1) fixed to 2, narrowed: the first sweep fixes (1, 4), (1, 8),
// (2, 1), (2, 7), (3, 4) and (3, 7), and empties (3, 8), which loses its 7 to (1, 8) and
// then its 2 to (3, 4); the second fixes (1, 3) and (2, 3) and empties (2, 5), which loses
// its 7 to (2, 3) and its 9 to (2, 7).
constexpr char kAfterWrongGuess[] = R"(
  2 4  8    5 3 1   7 9 6
  3 6  5    9 4 7   1 8 2
  9 7  1    2 6 8   4 3 5
  4 1  2    8 9 6   5 7 3
  6 [] [79] 4 5 3   2 1 8
  5 8  3    1 7 2   9 6 4
  8 9  4    6 1 5   3 2 7
  7 5  []   3 8 9   6 4 1
  1 3  6    7 2 4   8 5 9)";
constexpr char kSolution[] =
    "428531796365947182971268435214896573697453218583172964849615327752389641136724859";

// Compares call by call, so that a failure names the first call that differs.
void ExpectCalls(const std::vector<TViewCall>& got, const std::vector<TViewCall>& expected) {
  const std::size_t common = std::min(got.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (got[i] != expected[i]) {
      ADD_FAILURE() << "call " << i
                    << " differs.\nExpected: " << testing::PrintToString(expected[i])
                    << "\nGot: " << testing::PrintToString(got[i]);
      return;
    }
  }
  EXPECT_EQ(got.size(), expected.size()) << "the first " << common << " calls agree";
}

TEST(Solve, RetriesOnTheGivenBoardAfterAFailedDigit) {
  const TBoard start = BoardFromPuzzle(kStart);
  const TBoard narrowed = BoardFromGrid(kStartNarrowed);
  TCallLog view;

  EXPECT_TRUE(Solve(start, view));

  // The wrong guess ends on its narrowed board, (3, 5) still open beside the emptied cells.
  ExpectCalls(view.Calls(),
              {Show(narrowed), Colour(1, 1, kRed), Show(With(narrowed, {{1, 1, "2"}})),
               Show(BoardFromGrid(kAfterWrongGuess)), Colour(1, 1, kBlack), Show(start),
               Show(With(start, {{1, 1, "4"}})), Show(BoardFromPuzzle(kSolution))});
}

TEST(Solve, DropsAGuessThatIsNoDigit) {
  const TBoard solution = BoardFromPuzzle(kSolution);
  const TBoard start = With(solution, {{1, 1, "04"}});
  TCallLog view;

  EXPECT_TRUE(Solve(start, view));

  const TBoard zero = With(solution, {{1, 1, "0"}});
  ExpectCalls(view.Calls(), {Show(start), Colour(1, 1, kRed), Show(zero), Show(zero),
                             Colour(1, 1, kBlack), Show(start), Show(solution), Show(solution)});
}

// (1, 1), (2, 1) and (1, 2) are peers of each other and each hold "12": whatever (1, 1)
// takes, the other two need the same digit. The fixed 9 makes the narrowed board differ
// from the given one.
TEST(Solve, EndsOnTheGivenBoardWhenEveryGuessFails) {
  const TBoard start =
      BoardOf("123456789", {{1, 1, "12"}, {2, 1, "12"}, {1, 2, "12"}, {9, 9, "9"}});
  TBoard narrowed = start;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const bool sees_the_nine = c == 9 || r == 9 || (c >= 7 && r >= 7);
      if (sees_the_nine && !(c == 9 && r == 9)) narrowed.SetCell(c, r, "12345678");
    }
  }
  TCallLog view;

  EXPECT_FALSE(Solve(start, view));

  const std::vector<TViewCall>& calls = view.Calls();
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[0], Show(narrowed));
  EXPECT_EQ(calls[1], Colour(1, 1, kRed));
  EXPECT_EQ(calls[2], Show(With(narrowed, {{1, 1, "1"}})));
  EXPECT_EQ(calls[3].kind, TViewCall::TKind::kShow);
  EXPECT_EQ(calls[3].board.Cell(1, 2), "2");
  EXPECT_EQ(calls[3].board.Cell(2, 1), "");
  EXPECT_EQ(calls[4], Colour(1, 1, kBlack));
  EXPECT_EQ(calls[5], Show(start));
  EXPECT_EQ(calls[6], Show(With(start, {{1, 1, "2"}})));
  EXPECT_EQ(calls[7].kind, TViewCall::TKind::kShow);
  EXPECT_EQ(calls[7].board.Cell(1, 2), "1");
  EXPECT_EQ(calls[7].board.Cell(2, 1), "");
  EXPECT_EQ(calls[8], Colour(1, 1, kBlack));
  EXPECT_EQ(calls[9], Show(start));
  EXPECT_EQ(calls[10], Colour(1, 1, kBlack));
}

TEST(Solve, EmptyGridStartsRedAtTheTopLeftAndFindsAGrid) {
  const TBoard start = BoardOf("123456789");
  TCallLog view;

  EXPECT_TRUE(Solve(start, view));

  const std::vector<TViewCall>& calls = view.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], Show(start));
  EXPECT_EQ(calls[1], Colour(1, 1, kRed));
  EXPECT_EQ(calls[2], Show(With(start, {{1, 1, "1"}})));
  EXPECT_EQ(calls.back().kind, TViewCall::TKind::kShow);
  EXPECT_TRUE(IsValidSolution(calls.back().board)) << testing::PrintToString(calls.back().board);
  EXPECT_EQ(calls.back().board.Cell(1, 1), "1");
  // A 1 at (1, 1) can be completed, so that first guess never fails.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), Colour(1, 1, kBlack)), 0);
}

TEST(Solve, FinishesAnEasyPuzzleOnAValidGrid) {
  // easy50 line 14. A search that took any board with every cell fixed for a solution
  // ended "solved" here, with two 5s in row 5.
  const TBoard start = BoardFromPuzzle(
      "630000000000500008005674000000020000003401020000000345000007004080300902947100080");
  TCallLog view;

  EXPECT_TRUE(Solve(start, view));

  const TBoard last = view.LastShown();
  EXPECT_TRUE(IsValidSolution(last)) << testing::PrintToString(last);
  EXPECT_TRUE(KeepsGivens(last, start));
}

struct TFirstBoardCase {
  const char* name;
  TBoard start;
  TBoard shown;  // the one board shown
  bool solved;
};

void PrintTo(const TFirstBoardCase& rule, std::ostream* out) { *out << rule.name; }

class SolveStopsAtTheFirstBoard : public testing::TestWithParam<TFirstBoardCase> {};

TEST_P(SolveStopsAtTheFirstBoard, WithoutColour) {
  TCallLog view;
  EXPECT_EQ(Solve(GetParam().start, view), GetParam().solved);
  ExpectCalls(view.Calls(), {Show(GetParam().shown)});
}

const TBoard kSolved = BoardFromPuzzle(kSolution);
// (1, 1) and (2, 1) swapped: row 1 still holds every digit, columns 1 and 2 do not.
const TBoard kBrokenGrid = With(kSolved, {{1, 1, "2"}, {2, 1, "4"}});
const TBoard kStartBoard = BoardFromPuzzle(kStart);
const TBoard kNarrowed = BoardFromGrid(kStartNarrowed);

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveStopsAtTheFirstBoard,
    testing::Values(TFirstBoardCase{"ValidGrid", kSolved, kSolved, true},
                    TFirstBoardCase{"GridBreakingARule", kBrokenGrid, kBrokenGrid, false},
                    TFirstBoardCase{"GridWithAZero", With(kSolved, {{5, 5, "0"}}),
                                    With(kSolved, {{5, 5, "0"}}), false},
                    TFirstBoardCase{"GridWithALetter", With(kSolved, {{5, 5, "x"}}),
                                    With(kSolved, {{5, 5, "x"}}), false},
                    TFirstBoardCase{"EmptiedCellAndNoOpenCell", With(kSolved, {{5, 5, ""}}),
                                    With(kSolved, {{5, 5, ""}}), false},
                    TFirstBoardCase{"EmptiedCellBesideOpenCells", With(kStartBoard, {{9, 9, ""}}),
                                    With(kNarrowed, {{9, 9, ""}}), false},
                    TFirstBoardCase{"EqualFixedPeersBesideOpenCells",
                                    With(kStartBoard, {{9, 9, "8"}}),
                                    With(kNarrowed, {{9, 9, "8"}}), false}),
    [](const testing::TestParamInfo<TFirstBoardCase>& param_info) {
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace nonagrid::test
