/*
 * Feeds texts to TCollectionLineReader through stream buffers and checks the lines it returns, its
 * byte count and its failure flag. LF, CR and CR LF each end a line. The texts come whole, in
 * pieces or from a buffer that throws, since the reader must neither wait for input that has not
 * come nor let a read error escape.
 */
#include "puzzle_file/collection_line_reader.h"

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

class CollectionLineReader : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(CollectionLineReader, SplitsAtEveryKindOfLineEnd) {
  const TSplitCase& test = GetParam();
  std::stringbuf source(test.text);
  TCollectionLineReader reader(source);
  std::vector<std::string> lines;
  // ReadLine returns false at the end of the text and after a failed read alike; Failed tells the
  // two apart.
  while (reader.ReadLine()) {
    lines.emplace_back(reader.Line());
  }
  EXPECT_EQ(lines, test.lines);
  EXPECT_FALSE(reader.Failed());
  // The count covers line ends and the cut-off part of long lines: "a\r\nb\r\n" gives two lines of
  // one character but 6 bytes.
  EXPECT_EQ(reader.BytesRead(), test.text.size());
}

const std::string kKept(TCollectionLineReader::kKeptLength, '1');
const std::string kLong = kKept + " rated 9.9";

// "\n\r\n\r\r\n" splits as LF, CR LF, CR, CR LF, hence four empty lines. The NUL case passes its
// length, 5, because a string built from the bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, CollectionLineReader,
    ::testing::Values(TSplitCase{"Empty", "", {}}, TSplitCase{"Lf", "a\nb\n", {"a", "b"}},
                      TSplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      TSplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      TSplitCase{"Mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
                      TSplitCase{"NoLastLineEnd", "a\nb", {"a", "b"}},
                      TSplitCase{"EmptyLines", "\n\r\n\r\r\n", {"", "", "", ""}},
                      TSplitCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                      TSplitCase{"LongLinesKeepTheirStart",
                                 kLong + "\r" + kLong + "\r\n" + kLong,
                                 {kKept, kKept, kKept}},
                      TSplitCase{
                          "NulBytes", std::string("a\0b\rc", 5), {std::string("a\0b", 3), "c"}}),
    TCaseName());

// After "a\r" the reader cannot know whether a LF follows; it must return the line instead of
// waiting, and take the LF as part of that line end when it comes.
TEST(CollectionLineReaderTrickle, EndsALineAtItsCrWithoutWaitingForTheLf) {
  TTrickleBuffer source("a\r");
  TCollectionLineReader reader(source);
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_EQ(reader.Line(), "a");
  EXPECT_FALSE(reader.InputAtHand());
  // The leading LF completes the CR already read; taken as a line end of its own, it would give an
  // empty line before "b".
  source.Append("\nb\r\n");
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_EQ(reader.Line(), "b");
  EXPECT_FALSE(reader.ReadLine());
  // 2 bytes from the first piece and 4 from the second.
  EXPECT_EQ(reader.BytesRead(), 6u);
}

TEST(CollectionLineReaderAtHand, TakesTheLfOfACrLfThatHasCome) {
  std::stringbuf source("a\r\n");
  TCollectionLineReader reader(source);
  ASSERT_TRUE(reader.ReadLine());
  // The LF belongs to the line just returned, so it must not pass for the start of another one.
  EXPECT_FALSE(reader.InputAtHand());
}

class TFailingBuffer : public std::streambuf {
 protected:
  // The buffer has no get area, so the first read already lands here.
  int_type underflow() override { throw std::runtime_error("read failed"); }
};

TEST(CollectionLineReaderFailure, ReportsAFailedRead) {
  TFailingBuffer source;
  TCollectionLineReader reader(source);
  EXPECT_FALSE(reader.ReadLine());
  EXPECT_TRUE(reader.Failed());
  EXPECT_FALSE(reader.ReadLine());
}

}  // namespace
}  // namespace nonagrid::test
