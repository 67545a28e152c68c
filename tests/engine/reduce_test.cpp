#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/string_search.h"
#include "tests/engine/narrowers.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Every narrowing of the searches must follow every rule below; the string search's also on
// strings that are not ascending digit sets, which only it takes. One that stops at a
// contradiction must do so exactly where the board derived by hand is contradictory.
struct TReduceCase {
  const char* name;
  std::string fill;
  std::vector<TCellText> before;
  std::vector<TCellText> changes;  // the cells that differ afterwards
};

void PrintTo(const TReduceCase& rule, std::ostream* out) { *out << rule.name; }

std::vector<TCellText> Row(int r, std::string text, int except_c) {
  std::vector<TCellText> cells;
  for (int c = 1; c <= 9; ++c) {
    if (c != except_c) cells.push_back({c, r, text});
  }
  return cells;
}

std::vector<TCellText> Column(int c, std::string text, int except_r) {
  std::vector<TCellText> cells;
  for (int r = 1; r <= 9; ++r) {
    if (r != except_r) cells.push_back({c, r, text});
  }
  return cells;
}

std::vector<TCellText> Join(std::vector<TCellText> a, const std::vector<TCellText>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const TReduceCase kCases[] = {
    {"AllOpenStaysUnchanged", "123456789", {}, {}},
    // Peer 3 of (5, 5) is (3, 5), peer 12 is (5, 4). The cell is fixed by the first and
    // emptied by the second within one visit.
    {"CellEmptiedInOneVisit", "", {{5, 5, "12"}, {3, 5, "1"}, {5, 4, "2"}}, {{5, 5, ""}}},
    // 3 fits nowhere else in row 1, but a two-candidate cell is never a hidden single.
    {"TwoCandidateCellNotExamined", "123456789", Join({{1, 1, "13"}}, Row(1, "12456789", 1)), {}},
    // (2, 4) is the only place for 9 in row 4, (2, 6) the only one for 8 in row 6 and (3, 1)
    // the only one for 7 in row 1. Fixing (2, 4) ends column 2 for this call.
    {"HiddenSingleEndsItsColumn",
     "123456789",
     Join(Join(Row(4, "12345678", 2), Row(6, "12345679", 2)), Row(1, "12345689", 3)),
     {{2, 4, "9"}, {3, 1, "7"}}},
    // Row: 3; column: 1. The row is matched first.
    {"RowBeforeColumn", "", {{5, 5, "123"}, {1, 5, "12"}, {5, 1, "23"}}, {{5, 5, "3"}}},
    // Row: nothing; column: 3; box: 1.
    {"ColumnBeforeBox",
     "",
     {{5, 5, "123"}, {1, 5, "123"}, {5, 1, "12"}, {4, 4, "23"}},
     {{5, 5, "3"}}},
    // Row and column: nothing; box: 3.
    {"BoxLast", "", {{5, 5, "123"}, {1, 5, "123"}, {5, 1, "123"}, {4, 4, "12"}}, {{5, 5, "3"}}},
    // Emptied cells hold nothing: the row's only other candidates, "12", leave (1, 1) the 3.
    {"EmptiedCellsHoldNothing", "", {{1, 1, "123"}, {2, 1, "12"}}, {{1, 1, "3"}}},
    {"FixedCellsNeverChange", "", {{1, 1, "5"}, {2, 1, "5"}, {1, 5, "59"}}, {{1, 5, "9"}}},
    // Both open cells of row 1 need 2. (3, 1) is visited first and takes it; (7, 1) then
    // loses 2 to it and 1 to (5, 1).
    {"FirstVisitedTakesTheDigit",
     "",
     {{3, 1, "12"}, {7, 1, "12"}, {5, 1, "1"}},
     {{3, 1, "2"}, {7, 1, ""}}},
    // Here the 1 that forbids (3, 1) its digit only appears when (3, 6) loses its 3, after
    // (3, 1) was visited, so the later cell (7, 1) takes the 2 and (3, 1) is emptied in the
    // next sweep.
    {"LaterVisitedTakesTheDigit",
     "",
     {{3, 1, "12"}, {7, 1, "12"}, {3, 6, "13"}, {3, 8, "3"}, {7, 5, "1"}},
     {{3, 1, ""}, {7, 1, "2"}, {3, 6, "1"}}},
    // 0 is never a possible value: a cell left with it, or given it, is a contradiction.
    // (5, 1) takes its 5 from its peers, leaving (5, 5) the 0.
    {"CellLeftWithZero",
     "123456789",
     {{5, 5, "05"}, {5, 1, "5"}},
     Join(Join(Join(Row(1, "12346789", 5), Column(5, "12346789", 1)),
               {{4, 2, "12346789"}, {4, 3, "12346789"}, {6, 2, "12346789"}, {6, 3, "12346789"}}),
          {{5, 5, "0"}})},
    {"ZeroGiven", "123456789", {{4, 4, "0"}}, {}},
    // Column 1 has 3 only in (1, 1), column 2 only in (2, 1): the pass fixes both, in one
    // row.
    {"HiddenSinglesThatClash",
     "123456789",
     Join(Join({{1, 1, "345"}, {2, 1, "345"}}, Column(1, "12456789", 1)), Column(2, "12456789", 1)),
     {{1, 1, "3"}, {2, 1, "3"}}},
};

// Strings that are not ascending digit sets, for the string search alone.
const TReduceCase kStringCases[] = {
    {"UnorderedStringLosesTheFixedDigit", "", {{1, 1, "21"}, {1, 9, "1"}}, {{1, 1, "2"}}},
    {"OrderKept", "", {{1, 1, "321"}, {1, 2, "2"}}, {{1, 1, "31"}}},
    {"OneFixedPeerDeletesOneOccurrence", "", {{1, 1, "11"}, {2, 1, "1"}}, {{1, 1, "1"}}},
    {"TwoFixedPeersDeleteTwoOccurrences",
     "",
     {{1, 1, "11"}, {2, 1, "1"}, {3, 1, "1"}},
     {{1, 1, ""}}},
    {"ZeroActsAsAFixedPeer", "", {{1, 1, "04"}, {1, 2, "0"}}, {{1, 1, "4"}}},
    {"LetterActsAsAFixedPeer", "", {{1, 1, "a1"}, {2, 2, "a"}}, {{1, 1, "1"}}},
    {"LetterAsHiddenSingle", "", Join({{1, 1, "x12"}}, Row(1, "12", 1)), {{1, 1, "x"}}},
    // One fixed peer takes one 1 a sweep: "112" becomes "12" in the first sweep and "2" in
    // the second.
    {"DoubledDigitLostOneSweepAtATime", "", {{1, 1, "112"}, {2, 1, "1"}}, {{1, 1, "2"}}},
    // Emptied cells are neither fixed peers nor holders of a character: the row's only
    // other candidates, "1x", leave (1, 1) the 3.
    {"EmptiedCellsHoldNoCharacter", "", {{1, 1, "3x1"}, {2, 1, "1x"}}, {{1, 1, "3"}}},
    // The fixed 3 takes the 3 by elimination. Against the row, "12" takes one 1 of "112"
    // and the emptied cells nothing, so the other 1 is left alone: (1, 1) is fixed to it.
    {"DoubledDigitOutlivesAPeerAsHiddenSingle",
     "",
     {{1, 1, "1123"}, {2, 1, "12"}, {3, 1, "3"}},
     {{1, 1, "1"}}},
    // (5, 5) loses one of its 7s to (5, 9) and is left fixed to the other, a clash that
    // reduction leaves as it is.
    {"RepeatedDigitsFixTheCell", "", {{5, 5, "77"}, {5, 9, "7"}}, {{5, 5, "7"}}},
};

class ReduceRules : public testing::TestWithParam<std::tuple<TNarrower, TReduceCase>> {};

TEST_P(ReduceRules, GivesTheBoardDerivedByHand) {
  const auto& [narrower, rule] = GetParam();
  const TBoard board = BoardOf(rule.fill, rule.before);
  if (!narrower.takes(board)) GTEST_SKIP() << narrower.name << " does not take this board";
  NarrowsTo(narrower, board, With(board, rule.changes));
}

std::string RuleName(const testing::TestParamInfo<ReduceRules::ParamType>& param_info) {
  const TReduceCase& rule = std::get<1>(param_info.param);
  return std::string(rule.name) + "_" + std::get<0>(param_info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReduceRules,
                         testing::Combine(testing::ValuesIn(Narrowers()),
                                          testing::ValuesIn(kCases)),
                         RuleName);
INSTANTIATE_TEST_SUITE_P(Strings, ReduceRules,
                         testing::Combine(testing::Values(Narrowers()[0]),
                                          testing::ValuesIn(kStringCases)),
                         RuleName);

class ReduceByEach : public testing::TestWithParam<TNarrower> {};

// Row 1 holds 1 to 8 in columns 1 to 8, every other cell is open: (9, 1) becomes 9 in the
// first sweep; every other open cell loses the digits of its row 1 cell and, in rows 2
// and 3, those of its box.
TEST_P(ReduceByEach, FixesTheLastCellOfARow) {
  std::vector<TCellText> row;
  for (int c = 1; c <= 8; ++c) row.push_back({c, 1, std::to_string(c)});
  const TBoard board = BoardOf("123456789", row);

  TBoard expected = BoardOf("", row);
  expected.SetCell(9, 1, "9");
  const std::string band_rows[] = {"456789", "123789", "123456"};
  for (int c = 1; c <= 9; ++c) {
    std::string without_column_digit = "123456789";
    without_column_digit.erase(c - 1, 1);
    for (int r = 2; r <= 9; ++r) {
      expected.SetCell(c, r, r <= 3 ? band_rows[(c - 1) / 3] : without_column_digit);
    }
  }
  NarrowsTo(GetParam(), board, expected);
}

INSTANTIATE_TEST_SUITE_P(Narrowers, ReduceByEach, testing::ValuesIn(Narrowers()),
                         [](const testing::TestParamInfo<TNarrower>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace nonagrid::test
