// A board is held as digit sets while every cell is one and as strings once any cell is
// not; either way every cell keeps exactly its text.
#include "engine/board.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/digit_sets.h"
#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// Starts every test from a board held as digit sets, so that a later change of form comes from the
// text under test alone.
TBoard FullBoard() {
  TBoard board;
  for (int index = 0; index < kCellCount; ++index) board.SetAt(index, kAllDigits);
  return board;
}

struct TStoredText {
  std::string name;
  std::string text;
  std::string cell;  // what the cell holds then
  bool digitSets;    // whether the board is still held as digit sets
};

void PrintTo(const TStoredText& stored, std::ostream* out) { *out << '"' << stored.text << '"'; }

class StoredText : public testing::TestWithParam<TStoredText> {};

// The second narrowed cell, (5, 2), is set before the text under test: when that text forces the
// board over to strings, "37" has to survive the conversion.
TEST_P(StoredText, ChangesOnlyItsCell) {
  TBoard board = FullBoard();
  board.SetCell(5, 2, "37");
  board.SetCell(4, 7, GetParam().text);
  EXPECT_EQ(board.HoldsDigitSets(), GetParam().digitSets);
  EXPECT_EQ(board.Cell(4, 7), GetParam().cell);
  EXPECT_EQ(board.Length(4, 7), static_cast<int>(GetParam().cell.size()));
  EXPECT_EQ(board.Cell(5, 2), "37");
  EXPECT_EQ(board.Cell(1, 1), "123456789");
  EXPECT_EQ(board.Cell(9, 9), "123456789");

  const TBoard copy = board;
  // The target already holds other cells as digit sets, so for texts that are no set the
  // assignment has to change its form as well as its contents.
  TBoard assigned = FullBoard();
  assigned = board;
  EXPECT_EQ(copy, board);
  EXPECT_EQ(assigned, board);
  EXPECT_EQ(assigned.Cell(4, 7), GetParam().cell);
  EXPECT_EQ(assigned.Cell(5, 2), "37");

  // Bit d stands for digit d: bits 9, 7 and 2 are set here, which reads back as "279" in either
  // form. The write also makes board differ from copy, showing that the copy does not follow later
  // changes.
  board.SetDigitsAt(CellIndex(9, 9), 0b1010000100);
  EXPECT_EQ(board.Cell(9, 9), "279");
  EXPECT_EQ(board.Cell(4, 7), GetParam().cell);
  EXPECT_FALSE(board == copy);
}

// A text keeps the digit sets when its first nine characters are digits in strictly rising order,
// 0 included, or when it is empty. A set has no order and no repeats, so "21" and "1123" need
// strings. "0123456789" is cut to "012345678", which still rises.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredText,
    testing::Values(TStoredText{"Digit", "7", "7", true},  //
                    TStoredText{"Ascending", "1358", "1358", true},
                    TStoredText{"Empty", "", "", true}, TStoredText{"Zero", "0", "0", true},
                    TStoredText{"TenDigitsCutToNine", "0123456789", "012345678", true},
                    TStoredText{"Descending", "21", "21", false},
                    TStoredText{"Repeated", "1123", "1123", false},
                    TStoredText{"Space", " ", " ", false}, TStoredText{"Letter", "a", "a", false},
                    TStoredText{"LongCutToNine", "98765432101a", "987654321", false}),
    TCaseName());

// "21" moves the board to strings, and the later "12" does not move it back although every cell is
// a set again. Equality therefore has to compare across the two forms, and is tried with each form
// on the left.
TEST(BoardForms, StringsThatAreDigitSetsAgainCompareEqualAndSearchAsDigitSets) {
  TBoard strings = FullBoard();
  strings.SetCell(4, 7, "21");
  strings.SetCell(4, 7, "12");
  ASSERT_FALSE(strings.HoldsDigitSets());
  TBoard sets = FullBoard();
  sets.SetCell(4, 7, "12");
  EXPECT_EQ(strings, sets);
  EXPECT_EQ(sets, strings);

  TDigitSets fromStrings;
  ASSERT_TRUE(ToDigitSets(strings, fromStrings));
  EXPECT_EQ(fromStrings, sets.DigitSets());
  // One cell with a character that is no digit is enough to make the conversion fail.
  strings.SetCell(1, 1, "9a");
  EXPECT_FALSE(ToDigitSets(strings, fromStrings));
}

}  // namespace
}  // namespace nonagrid::test
