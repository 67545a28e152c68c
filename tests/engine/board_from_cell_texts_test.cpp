#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/board.h"

namespace nonagrid::test {
namespace {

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
  EXPECT_EQ(board.Cell(7, 4), "123456789");
  EXPECT_EQ(board.Cell(4, 6), "123456789");
}

INSTANTIATE_TEST_SUITE_P(Texts, CellText,
                         testing::Values(TTextCase{" ", "123456789"},  //
                                         TTextCase{"7", "7"},          //
                                         TTextCase{"", ""},            // emptied
                                         TTextCase{"0", "0"},          // fixed to the character 0
                                         TTextCase{"12", "12"},        // open
                                         TTextCase{"21", "21"},        // order kept
                                         TTextCase{"  ", "  "},        // only one space means empty
                                         TTextCase{"98765432101a",
                                                   "987654321"}));  // first nine kept

}  // namespace
}  // namespace nonagrid::test
