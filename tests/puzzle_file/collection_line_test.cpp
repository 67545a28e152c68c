/*
 * Checks how ParseCollectionLine sorts a line into puzzle, skipped or not a puzzle, and what it
 * writes to the cell texts. Only the first 81 characters matter for a puzzle; whatever follows is
 * ignored. The texts must be filled for a puzzle and left untouched otherwise.
 */
#include "puzzle_file/collection_line.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// The first easy50 puzzle, in the two spellings of an empty cell.
const std::string kZeros =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
// Must stay the same puzzle as kZeros, because every case classified as a puzzle is compared with
// the texts of this one.
const std::string kDots =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The cell texts of a puzzle written row by row, '.' an empty cell.
TCellTexts TextsOf(const std::string& grid) {
  TCellTexts texts;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      // The line runs row by row, while the texts are indexed by column first. Row 2, column 1 is
      // character 9, a '9', and goes to texts[0][1].
      const char ch = grid[(r - 1) * 9 + (c - 1)];
      texts[c - 1][r - 1] = ch == '.' ? " " : std::string(1, ch);
    }
  }
  return texts;
}

// kDots with another mark for an empty cell.
std::string Marked(char empty) {
  std::string line = kDots;
  for (char& ch : line) ch = ch == '.' ? empty : ch;
  return line;
}

struct TLineCase {
  const char* name;
  std::string line;
  TCollectionLine kind;
};

class CollectionLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CollectionLine, IsClassifiedAndRead) {
  const TLineCase& test = GetParam();
  TCellTexts texts;
  // A marker that no puzzle contains: it shows whether a refused line wrote to the texts, and a
  // puzzle has to overwrite it.
  texts[0][0] = "unchanged";
  const TCellTexts before = texts;
  EXPECT_EQ(ParseCollectionLine(test.line, texts), test.kind);
  EXPECT_EQ(texts, test.kind == TCollectionLine::kPuzzle ? TextsOf(kDots) : before);
}

// A CR is no cell: 80 cells and a CR make 81 characters but still no puzzle. Character 40,
// replaced in the "Letter" case, is the middle cell, so a check of the ends alone would miss it. A
// space never stands for an empty cell, and only a '#' in first place makes a comment, so blank
// and indented lines are not skipped.
INSTANTIATE_TEST_SUITE_P(
    Lines, CollectionLine,
    ::testing::Values(
        TLineCase{"Dots", kDots, TCollectionLine::kPuzzle},
        TLineCase{"Zeros", kZeros, TCollectionLine::kPuzzle},
        TLineCase{"CrLf", kZeros + "\r", TCollectionLine::kPuzzle},
        TLineCase{"RatingAfterTheGrid", kDots + " # 12.5 rated", TCollectionLine::kPuzzle},
        TLineCase{"DigitsAfterTheGrid", kDots + "123", TCollectionLine::kPuzzle},
        TLineCase{"Empty", "", TCollectionLine::kSkipped},
        TLineCase{"LoneCr", "\r", TCollectionLine::kSkipped},
        TLineCase{"Comment", "# top puzzles", TCollectionLine::kSkipped},
        TLineCase{"CommentAsLongAsAPuzzle", "#" + kDots.substr(1), TCollectionLine::kSkipped},
        TLineCase{"TooShort", kDots.substr(0, 80), TCollectionLine::kNotAPuzzle},
        TLineCase{"TooShortWithCr", kDots.substr(0, 80) + "\r", TCollectionLine::kNotAPuzzle},
        TLineCase{"Letter", kDots.substr(0, 40) + "x" + kDots.substr(41),
                  TCollectionLine::kNotAPuzzle},
        TLineCase{"SpaceForEmpty", " " + kDots.substr(1), TCollectionLine::kNotAPuzzle},
        TLineCase{"BadLastCharacter", kDots.substr(0, 80) + "x", TCollectionLine::kNotAPuzzle},
        TLineCase{"StarsForEmpty", Marked('*'), TCollectionLine::kPuzzle},
        TLineCase{"UnderscoresForEmpty", Marked('_'), TCollectionLine::kPuzzle},
        TLineCase{"DashesForEmpty", Marked('-'), TCollectionLine::kPuzzle},
        TLineCase{"Blank", "   ", TCollectionLine::kNotAPuzzle},
        TLineCase{"IndentedComment", " # note", TCollectionLine::kNotAPuzzle}),
    TCaseName());

// Empty cells become the window's empty cell, a single space, and givens stand alone.
TEST(CollectionLine, GivesTheWindowsCellTexts) {
  TCellTexts texts;
  ASSERT_EQ(ParseCollectionLine(kZeros, texts), TCollectionLine::kPuzzle);
  EXPECT_EQ(texts[0][0], " ");
  // Column 3 of row 1. Together with texts[0][1] below, this fails if rows and columns are
  // swapped, as the cells mirrored to these two are empty.
  EXPECT_EQ(texts[2][0], "3");
  EXPECT_EQ(texts[0][1], "9");
  EXPECT_EQ(texts[8][8], " ");
}

}  // namespace
}  // namespace nonagrid::test
