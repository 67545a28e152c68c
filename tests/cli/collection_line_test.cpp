/*
 * Checks how one line of a collection is classified and what it does to the board passed in. The
 * parameterised test covers puzzles, skipped lines and lines that are no puzzle, and the last test
 * looks at the candidates of single cells.
 */
#include "cli/collection_line.h"

#include <string>

#include <gtest/gtest.h>

#include "cli/board_text.h"
#include "cli_test_support.h"

namespace nonagrid {
namespace {

using test::MakeBoard;

// The first easy50 puzzle, in the two spellings of an empty cell.
const std::string kZeros(test::kEasyPuzzle);
const std::string kDots =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// board is compared only when kind is kPuzzle; the other cases leave it empty.
struct TLineCase {
  const char* name;
  std::string line;
  TCollectionLine kind;
  std::string board;  // for a puzzle: the starting board, '.' an empty cell
};

class CollectionLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CollectionLine, IsClassifiedAndRead) {
  const TLineCase& test = GetParam();
  // The text "unchanged" is nothing a puzzle line can give, so an accepted line must replace it
  // and any other line must leave it in place.
  TBoard board = MakeBoard(kDots, {{{1, 1}, "unchanged"}});
  const TBoard before = board;
  EXPECT_EQ(ParseCollectionLine(test.line, board), test.kind);
  if (test.kind == TCollectionLine::kPuzzle) {
    EXPECT_EQ(board, MakeBoard(test.board));
  } else {
    EXPECT_EQ(board, before);
  }
}

// The first 81 characters decide, so "123" after the grid does no harm. TooShortWithCr is 81
// characters long only if its CR is counted, and must still be refused. A '#' in front wins over a
// puzzle's length, but only as the very first character: " # note" is not skipped, and neither are
// bare spaces, while an empty line is.
INSTANTIATE_TEST_SUITE_P(
    Lines, CollectionLine,
    ::testing::Values(
        TLineCase{"Dots", kDots, TCollectionLine::kPuzzle, kDots},
        TLineCase{"Zeros", kZeros, TCollectionLine::kPuzzle, kDots},
        TLineCase{"CrLf", kZeros + "\r", TCollectionLine::kPuzzle, kDots},
        TLineCase{"RatingAfterTheGrid", kDots + " # 12.5 rated", TCollectionLine::kPuzzle, kDots},
        TLineCase{"DigitsAfterTheGrid", kDots + "123", TCollectionLine::kPuzzle, kDots},
        TLineCase{"Empty", "", TCollectionLine::kSkipped, ""},
        TLineCase{"LoneCr", "\r", TCollectionLine::kSkipped, ""},
        TLineCase{"Comment", "# top puzzles", TCollectionLine::kSkipped, ""},
        TLineCase{"CommentAsLongAsAPuzzle", "#" + kDots.substr(1), TCollectionLine::kSkipped, ""},
        TLineCase{"TooShort", kDots.substr(0, 80), TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"TooShortWithCr", kDots.substr(0, 80) + "\r", TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"Letter", kDots.substr(0, 40) + "x" + kDots.substr(41),
                  TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"SpaceForEmpty", " " + kDots.substr(1), TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"BadLastCharacter", kDots.substr(0, 80) + "*", TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"Blank", "   ", TCollectionLine::kNotAPuzzle, ""},
        TLineCase{"IndentedComment", " # note", TCollectionLine::kNotAPuzzle, ""}),
    test::TCaseName());

// Empty cells start with every digit, in ascending order, and givens stand alone.
TEST(CollectionLine, GivesCellTextsToTheEngine) {
  TBoard board;
  ASSERT_EQ(ParseCollectionLine(kZeros, board), TCollectionLine::kPuzzle);
  // The puzzle starts "003", so column 1 of row 1 is open and column 3 is a given. Cell(1, 2) is
  // the 9 that opens row 2; with column and row swapped it would be an open cell.
  EXPECT_EQ(board.Cell(1, 1), "123456789");
  EXPECT_EQ(board.Cell(3, 1), "3");
  EXPECT_EQ(board.Cell(1, 2), "9");
  EXPECT_EQ(board.Cell(9, 9), "123456789");
}

}  // namespace
}  // namespace nonagrid
