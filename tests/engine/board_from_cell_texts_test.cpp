/*
 * Checks how BoardFromCellTexts reads a cell's text: a single space opens the cell to all nine
 * candidates, and other text is kept as it stands, cut to nine characters. Each case changes one
 * entry of a grid of spaces, so the untouched cells show whether the text landed in the right
 * place.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// Filled with spaces rather than left blank, because an empty text gives an emptied cell, not an
// open one.
TCellTexts AllSpaces() {
  TCellTexts texts;
  for (auto& column : texts) column.fill(" ");
  return texts;
}

TEST(BoardFromCellTexts, SpacesGiveFullCandidateStrings) {
  const TBoard board = BoardFromCellTexts(AllSpaces());
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_EQ(board.At(index), "123456789") << "cell index " << index;
  }
}

struct TTextCase {
  const char* name;
  std::string text;
  std::string cell;
};

void PrintTo(const TTextCase& text_case, std::ostream* out) {
  *out << '"' << text_case.text << '"';
}

class CellText : public testing::TestWithParam<TTextCase> {};

// The text goes into texts[3][6], which is cell (4, 7): column first.
TEST_P(CellText, BecomesTheCellsCandidates) {
  TCellTexts texts = AllSpaces();
  texts[3][6] = GetParam().text;
  const TBoard board = BoardFromCellTexts(texts);
  EXPECT_EQ(board.Cell(4, 7), GetParam().cell);
  // (7, 4) would hold the text if column and row were swapped, and (4, 6) if the row were one off.
  EXPECT_EQ(board.Cell(7, 4), "123456789");
  EXPECT_EQ(board.Cell(4, 6), "123456789");
}

// Two spaces are not the open-cell mark and stay as two characters. The last text has twelve
// characters, of which the first nine remain, in their order.
INSTANTIATE_TEST_SUITE_P(Texts, CellText,
                         testing::Values(TTextCase{"Space", " ", "123456789"},
                                         TTextCase{"Digit", "7", "7"},
                                         TTextCase{"EmptyIsEmptied", "", ""},
                                         TTextCase{"ZeroIsTheCharacterZero", "0", "0"},
                                         TTextCase{"SeveralDigitsAreOpen", "12", "12"},
                                         TTextCase{"OrderKept", "21", "21"},
                                         TTextCase{"OnlyOneSpaceMeansEmpty", "  ", "  "},
                                         TTextCase{"FirstNineKept", "98765432101a", "987654321"}),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
