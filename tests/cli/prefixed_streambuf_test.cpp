// Standard input and pipes cannot be read twice: what a grid file left unread on standard
// input is handed back in front of the rest.
#include "cli/prefixed_streambuf.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

// Reading the start and handing it back must give the reader the input unchanged, however
// long (the rest is read in blocks).
TEST(PrefixedStreambuf, ReplaysTheStartThenTheRest) {
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) {
    text += kEasyDots + " " + std::to_string(i) + "\r\n";
  }
  const std::size_t start = 100;
  std::istringstream in(text.substr(start));
  TPrefixedStreambuf replay(text.substr(0, start), *in.rdbuf());
  std::istream replayed(&replay);
  std::ostringstream all;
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
}  // namespace nonagrid::test
