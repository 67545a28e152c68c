// What a reduction fixed and why, and where a board breaks the rules, on boards narrowed by
// hand: every cell of kSolvedGrid fixed but the few each case opens.
#include "engine/reduction_facts.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

constexpr std::string_view kSolvedGrid =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

TBoard Solved(const std::vector<TCellText>& cells) {
  return With(BoardFromPuzzle(kSolvedGrid), cells);
}

struct TFixCase {
  const char* name;
  std::vector<TCellText> given;    // cells opened in the solved grid before the reduction
  std::vector<TCellText> reduced;  // the same cells after it
  int c;                           // the one cell fixed
  int r;
  TFixReason reason;
  TUnitKind unit;
};

class ReductionFactsFix : public ::testing::TestWithParam<TFixCase> {};

TEST_P(ReductionFactsFix, NamesTheCellAndWhy) {
  const TFixCase& test = GetParam();
  std::vector<TFix> fixes;
  FindFixes(Solved(test.given), Solved(test.reduced), fixes);
  ASSERT_EQ(fixes.size(), 1u);
  EXPECT_EQ(fixes[0].c, test.c);
  EXPECT_EQ(fixes[0].r, test.r);
  EXPECT_EQ(fixes[0].digit, BoardFromPuzzle(kSolvedGrid).Cell(test.c, test.r)[0]);
  EXPECT_EQ(fixes[0].reason, test.reason);
  if (test.reason == TFixReason::kOnlyPlace) {
    EXPECT_EQ(fixes[0].unit, test.unit);
  }
}

// Row 1 of kSolvedGrid is 483921657, column 1 is 492571368, box 1 holds 4 8 3 9 6 7 2 5 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReductionFactsFix,
    ::testing::Values(
        // Every other digit of r1c1 is held by a fixed peer.
        TFixCase{"LastDigitLeft",
                 {{1, 1, "1234"}},
                 {{1, 1, "4"}},
                 1,
                 1,
                 TFixReason::kLastLeft,
                 TUnitKind::kRow},
        // r1c2 is still open and holds 4: r1c1 is the only place for 4 in its row.
        TFixCase{"OnlyPlaceInTheRow",
                 {{1, 1, "1234"}, {2, 1, "4568"}, {1, 2, "49"}},
                 {{1, 1, "4"}, {2, 1, "568"}, {1, 2, "49"}},
                 1,
                 1,
                 TFixReason::kOnlyPlace,
                 TUnitKind::kRow},
        // r1c3 holds 4 in the row and the box, r2c2 in the box; the column has no other 4.
        TFixCase{"OnlyPlaceInTheColumn",
                 {{1, 1, "1234"}, {3, 1, "34"}, {2, 2, "46"}},
                 {{1, 1, "4"}, {3, 1, "34"}, {2, 2, "46"}},
                 1,
                 1,
                 TFixReason::kOnlyPlace,
                 TUnitKind::kColumn},
        // r1c5 (2) holds 4 in the row, r4c1 (5) in the column; box 1 has no other 4.
        TFixCase{"OnlyPlaceInTheBox",
                 {{1, 1, "1234"}, {5, 1, "24"}, {1, 4, "45"}},
                 {{1, 1, "4"}, {5, 1, "24"}, {1, 4, "45"}},
                 1,
                 1,
                 TFixReason::kOnlyPlace,
                 TUnitKind::kBox},
        // A cell of repeated digits that elimination takes down to one.
        TFixCase{"RepeatedDigits",
                 {{1, 1, "44"}},
                 {{1, 1, "4"}},
                 1,
                 1,
                 TFixReason::kLastLeft,
                 TUnitKind::kRow}),
    TCaseName());

TEST(ReductionFacts, ListsTheFixedCellsRowByRow) {
  std::vector<TFix> fixes;
  const std::string open(kAllDigits);
  FindFixes(Solved({{9, 1, open}, {1, 2, open}, {5, 5, open}}), Solved({}), fixes);
  ASSERT_EQ(fixes.size(), 3u);
  EXPECT_EQ(
      std::vector<int>({fixes[0].r, fixes[0].c, fixes[1].r, fixes[1].c, fixes[2].r, fixes[2].c}),
      std::vector<int>({1, 9, 2, 1, 5, 5}));
}

TEST(ReductionFacts, PassesOverCellsFixedBeforeAndCellsEmptied) {
  std::vector<TFix> fixes;
  FindFixes(Solved({{1, 1, "12"}}), Solved({{1, 1, ""}}), fixes);
  FindFixes(Solved({}), Solved({}), fixes);
  EXPECT_TRUE(fixes.empty());
}

struct TBreakCase {
  const char* name;
  std::vector<TCellText> cells;
  TBreakKind kind;
  int c;
  int r;
  int otherC;
  int otherR;
};

class ReductionFactsBreak : public ::testing::TestWithParam<TBreakCase> {};

TEST_P(ReductionFactsBreak, NamesTheFirstFaultRowByRow) {
  const TBreakCase& test = GetParam();
  const TRuleBreak fault = FindRuleBreak(Solved(test.cells));
  EXPECT_EQ(fault.kind, test.kind);
  EXPECT_EQ(fault.c, test.c);
  EXPECT_EQ(fault.r, test.r);
  EXPECT_EQ(fault.otherC, test.otherC);
  EXPECT_EQ(fault.otherR, test.otherR);
}

// Column 1 of kSolvedGrid holds 5 in row 4; row 5 holds 5 in column 4.
INSTANTIATE_TEST_SUITE_P(
    Boards, ReductionFactsBreak,
    ::testing::Values(
        TBreakCase{"None", {{3, 3, "12"}}, TBreakKind::kNone, 0, 0, 0, 0},
        TBreakCase{"Emptied", {{7, 2, ""}}, TBreakKind::kEmptied, 7, 2, 0, 0},
        TBreakCase{"Zero", {{9, 9, "0"}}, TBreakKind::kNotADigit, 9, 9, 0, 0},
        TBreakCase{"Letter", {{2, 3, "x"}}, TBreakKind::kNotADigit, 2, 3, 0, 0},
        // r5c1 = 5 clashes with r5c4 in its row and r4c1 in its column:
        // the earlier of them, row by row, is named.
        TBreakCase{"Clash", {{1, 5, "5"}}, TBreakKind::kClash, 1, 4, 1, 5},
        TBreakCase{"FirstOfTwo", {{1, 5, "5"}, {4, 2, ""}}, TBreakKind::kEmptied, 4, 2, 0, 0}),
    TCaseName());

// r5c1 = 5 repeats the 5 of r4c1 in column 1 and of r5c4 in row 5; r9c9 holds 0. A pair
// that shares a line and a box is told by its line alone.
TEST(ReductionFacts, ListsEveryFixedCellThatBreaksTheRules) {
  const std::vector<TRuleBreak> breaks = FindFixedBreaks(Solved({{1, 5, "5"}, {9, 9, "0"}}));
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_EQ(breaks[0].kind, TBreakKind::kClash);
  EXPECT_EQ(std::vector<int>({breaks[0].c, breaks[0].r, breaks[0].otherC, breaks[0].otherR}),
            std::vector<int>({1, 4, 1, 5}));
  EXPECT_EQ(breaks[0].unit, TUnitKind::kColumn);
  EXPECT_EQ(std::vector<int>({breaks[1].c, breaks[1].r, breaks[1].otherC, breaks[1].otherR}),
            std::vector<int>({1, 5, 4, 5}));
  EXPECT_EQ(breaks[1].unit, TUnitKind::kRow);
  EXPECT_EQ(breaks[2].kind, TBreakKind::kNotADigit);
  EXPECT_EQ(std::vector<int>({breaks[2].c, breaks[2].r}), std::vector<int>({9, 9}));
  EXPECT_TRUE(FindFixedBreaks(Solved({{3, 3, "12"}})).empty());
}

// r1c1 and r2c2 share box 1 only.
TEST(ReductionFacts, NamesTheBoxOfAPairThatSharesNoLine) {
  const std::vector<TRuleBreak> breaks = FindFixedBreaks(Solved({{2, 2, "4"}}));
  ASSERT_FALSE(breaks.empty());
  EXPECT_EQ(std::vector<int>({breaks[0].c, breaks[0].r, breaks[0].otherC, breaks[0].otherR}),
            std::vector<int>({1, 1, 2, 2}));
  EXPECT_EQ(breaks[0].unit, TUnitKind::kBox);
}

}  // namespace
}  // namespace nonagrid::test
