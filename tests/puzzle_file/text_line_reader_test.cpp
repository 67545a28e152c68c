/*
 * Checks how a reader over a stream buffer cuts text into lines at LF, CR and CRLF. The usual path
 * is to call ReadLine until it returns false, taking Line after each success, and then to ask
 * Failed and BytesRead about the whole run. Special buffers cover what a plain string cannot:
 * input that arrives in pieces and a source that throws.
 */
#include "puzzle_file/text_line_reader.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/trickle_buffer.h"

namespace nonagrid::test {
namespace {

struct TSplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class TextLineReader : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(TextLineReader, SplitsAtEveryKindOfLineEnd) {
  const TSplitCase& test = GetParam();
  std::stringbuf source(test.text);
  TTextLineReader reader(source);
  std::vector<std::string> lines;
  while (reader.ReadLine()) {
    lines.emplace_back(reader.Line());
  }
  EXPECT_EQ(lines, test.lines);
  EXPECT_FALSE(reader.Failed());
  // Line ends count too: "a\r\nb\r\n" gives two lines of one character but 6 bytes.
  EXPECT_EQ(reader.BytesRead(), test.text.size());
}

const std::string kLongest(TTextLineReader::kLongestLine, '1');
const std::string kTooLong = kLongest + "1";

// EmptyLines holds LF, CRLF, CR and CRLF in that order, hence four empty lines. The NUL case
// states its lengths, as a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLineReader,
    ::testing::Values(TSplitCase{"Empty", "", {}}, TSplitCase{"Lf", "a\nb\n", {"a", "b"}},
                      TSplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      TSplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      TSplitCase{"Mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
                      TSplitCase{"NoLastLineEnd", "a\nb", {"a", "b"}},
                      TSplitCase{"EmptyLines", "\n\r\n\r\r\n", {"", "", "", ""}},
                      TSplitCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                      TSplitCase{"LongestLineHeldWhole", kLongest + "\r\nb", {kLongest, "b"}},
                      TSplitCase{
                          "NulBytes", std::string("a\0b\rc", 5), {std::string("a\0b", 3), "c"}}),
    TCaseName());

// A line one character past the longest is held as nothing and said to be too long, so no
// part of it is ever taken for the whole.
TEST(TextLineReaderLength, SaysALineIsTooLongInsteadOfCuttingIt) {
  // The second overlong line runs two characters past the limit, and its tail is skipped up to the
  // LF, so "c" comes next. Since an overlong line reads as empty, only TooLong tells it from a
  // really empty one.
  std::stringbuf source(kLongest + "\n" + kTooLong + "\r\n" + kTooLong + "b\nc");
  TTextLineReader reader(source);
  std::vector<std::string> lines;
  std::vector<bool> tooLong;
  while (reader.ReadLine()) {
    lines.emplace_back(reader.Line());
    tooLong.push_back(reader.TooLong());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{kLongest, "", "", "c"}));
  EXPECT_EQ(tooLong, (std::vector<bool>{false, true, true, false}));
}

// After "a\r" the reader cannot know whether a LF follows; it must return the line instead of
// waiting, and take the LF as part of that line end when it comes.
TEST(TextLineReaderTrickle, EndsALineAtItsCrWithoutWaitingForTheLf) {
  TTrickleBuffer source("a\r");
  TTextLineReader reader(source);
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_EQ(reader.Line(), "a");
  EXPECT_FALSE(reader.InputAtHand());
  source.Append("\nb\r\n");
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_EQ(reader.Line(), "b");
  EXPECT_FALSE(reader.ReadLine());
  // These are 2 bytes at first and 4 appended; the late LF is counted but yields no empty line.
  EXPECT_EQ(reader.BytesRead(), 6u);
}

TEST(TextLineReaderAtHand, TakesTheLfOfACrLfThatHasCome) {
  std::stringbuf source("a\r\n");
  TTextLineReader reader(source);
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_FALSE(reader.InputAtHand());
}

class TFailingBuffer : public std::streambuf {
 protected:
  int_type underflow() override { throw std::runtime_error("read failed"); }
};

TEST(TextLineReaderFailure, ReportsAFailedRead) {
  TFailingBuffer source;
  TTextLineReader reader(source);
  // The exception stays inside ReadLine, which returns false just as at the end of input; Failed
  // tells the two apart.
  EXPECT_FALSE(reader.ReadLine());
  EXPECT_TRUE(reader.Failed());
  EXPECT_FALSE(reader.ReadLine());
}

}  // namespace
}  // namespace nonagrid::test
