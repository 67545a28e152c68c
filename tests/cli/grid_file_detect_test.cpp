/*
 * Checks how a grid file is told from a collection by the start of its first line, and that
 * looking does not lose input. ReadFirstLineStart takes at most ten characters off a stream,
 * IsGridFileStart judges them, and TPrefixedStreambuf then puts them back in front of what the
 * stream still holds.
 */
#include "cli/grid_file_detect.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/prefixed_streambuf.h"
#include "cli_test_support.h"

namespace nonagrid {
namespace {

// Two rows of nine characters each, the first with spaces among its digits.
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

// Length alone decides: nine characters followed by LF, CR or the end of the input make a grid,
// whatever they are, even the comment-like "# 9 chars". Eight or ten do not, nor does an empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Files, GridFileStart,
    ::testing::Values(TStartCase{"Lf", "123456789\n" + kGridRows, true},
                      TStartCase{"CrLf", "123456789\r\n987654321\r\n", true},
                      TStartCase{"LoneCr", "123456789\r987654321\r", true},
                      TStartCase{"Spaces", "         \n", true},
                      TStartCase{"NineCharactersAndNoLineEnd", "123456789", true},
                      TStartCase{"AnyNineCharacters", "# 9 chars\n" + kPuzzleLine, true},
                      TStartCase{"Empty", "", false},
                      TStartCase{"EmptyFirstLine", "\n123456789\n", false},
                      TStartCase{"EightCharacters", "12345678\n123456789\n", false},
                      TStartCase{"TenCharacters", "1234567890\n123456789\n", false},
                      TStartCase{"TenCharactersAndNoLineEnd", "1234567890", false},
                      TStartCase{"CollectionLine", kPuzzleLine + "\n" + kPuzzleLine, false},
                      TStartCase{"CollectionWithCrLf", kPuzzleLine + "\r\n", false}),
    test::TCaseName());

// Ten characters are enough, as the tenth shows whether a row of nine ends there. With CR LF that
// tenth is the CR, and the LF stays in the stream.
TEST(ReadFirstLineStart, StopsAfterTheLineEndOrTenCharacters) {
  std::istringstream grid("123456789\r\nrest");
  EXPECT_EQ(ReadFirstLineStart(grid), "123456789\r");
  std::istringstream collection(kPuzzleLine);
  EXPECT_EQ(ReadFirstLineStart(collection), kPuzzleLine.substr(0, 10));
}

// Reading the start and handing it back must give the reader the input unchanged, however
// long (the rest is read in blocks).
TEST(PrefixedStreambuf, ReplaysTheStartThenTheRest) {
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) {
    // The running number makes each line different, so a block lost, repeated or swapped in the
    // replay would show up in the comparison.
    text += kPuzzleLine + " " + std::to_string(i) + "\r\n";
  }
  std::istringstream in(text);
  std::string start = ReadFirstLineStart(in);
  // The source is already past the characters held in start, so prefix and remainder join without
  // gap or overlap.
  TPrefixedStreambuf replay(std::move(start), *in.rdbuf());
  std::istream replayed(&replay);
  std::ostringstream all;
  // Copies the buffer's characters raw until it reports the end, so the CR LF pairs must survive
  // too.
  all << replayed.rdbuf();
  EXPECT_EQ(all.str(), text);
}

TEST(PrefixedStreambuf, EndsWithTheSourceWhenThePrefixIsEmpty) {
  std::istringstream in("");
  TPrefixedStreambuf replay("", *in.rdbuf());
  std::istream replayed(&replay);
  std::string line;
  EXPECT_FALSE(std::getline(replayed, line));
}

}  // namespace
}  // namespace nonagrid
