#include "puzzle_file/grid_file_detect.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

const std::string kGridRows = " 2 4 6 8 \n123456789\n";
const std::string kPuzzleLine =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

struct TStartCase {
  const char* name;
  std::string file;
  bool grid;
};

class GridFileStart : public ::testing::TestWithParam<TStartCase> {};

TEST_P(GridFileStart, IsJudgedByTheFirstLine) {
  std::istringstream in(GetParam().file);
  const std::string start = ReadFirstLineStart(in);
  EXPECT_EQ(IsGridFileStart(start), GetParam().grid) << "start: " << start;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GridFileStart,
    ::testing::Values(TStartCase{"Lf", "123456789\n" + kGridRows, true},
                      TStartCase{"CrLf", "123456789\r\n987654321\r\n", true},
                      TStartCase{"LoneCr", "123456789\r987654321\r", true},
                      TStartCase{"Spaces", "         \n", true},
                      TStartCase{"NineCharactersAndNoLineEnd", "123456789", true},
                      TStartCase{"Zeros", "000000000\n", true},
                      TStartCase{"NineCharacterComment", "# 9 chars\n" + kPuzzleLine, false},
                      TStartCase{"NineCharactersWithALetter", "12345678x\n", false},
                      TStartCase{"Empty", "", false},
                      TStartCase{"EmptyFirstLine", "\n123456789\n", false},
                      TStartCase{"EightCharacters", "12345678\n123456789\n", false},
                      TStartCase{"TenCharacters", "1234567890\n123456789\n", false},
                      TStartCase{"TenCharactersAndNoLineEnd", "1234567890", false},
                      TStartCase{"CollectionLine", kPuzzleLine + "\n" + kPuzzleLine, false},
                      TStartCase{"CollectionWithCrLf", kPuzzleLine + "\r\n", false}),
    TCaseName());

TEST(ReadFirstLineStart, StopsAfterTheLineEndOrTenCharacters) {
  std::istringstream grid("123456789\r\nrest");
  EXPECT_EQ(ReadFirstLineStart(grid), "123456789\r");
  std::istringstream collection(kPuzzleLine);
  EXPECT_EQ(ReadFirstLineStart(collection), kPuzzleLine.substr(0, 10));
}

}  // namespace
}  // namespace nonagrid::test
