/*
 * Checks how a file name is made fit to print: control characters turn into visible escapes while
 * other bytes pass unchanged. Each case hands one name to PrintableName and compares the whole
 * result, so an escape too many fails as surely as one missing.
 */
#include "cli/printable_name.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

struct TNameCase {
  const char* name;
  std::string given;
  std::string printed;
};

class PrintableNames : public ::testing::TestWithParam<TNameCase> {};

TEST_P(PrintableNames, EscapeEveryControlCharacter) {
  EXPECT_EQ(PrintableName(GetParam().given), GetParam().printed);
}

// The explicit length 7 keeps the leading NUL, which would otherwise end the string at once. The
// C1 literal is split because "\x9b1" would read the 1 as a further hex digit.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintableNames,
    ::testing::Values(TNameCase{"Plain", "puzzles/top 95.txt", "puzzles/top 95.txt"},
                      TNameCase{"WindowsPath", "C:\\Puzzles\\n.txt", "C:\\Puzzles\\n.txt"},
                      TNameCase{"LineEnds", "a\nb\rc\td", "a\\nb\\rc\\td"},
                      TNameCase{"OtherC0AndDelete", std::string("\x00\x1b[31m\x7f", 7),
                                "\\x00\\x1b[31m\\x7f"},
                      TNameCase{"C1InUtf8",
                                "a\xc2\x9b"
                                "1m\xc2\x85",
                                "a\\u009b1m\\u0085"},
                      TNameCase{"LettersStay", "\xc3\xa9t\xc3\xa9\xc2\xa0\xe6\x95\xb0.txt",
                                "\xc3\xa9t\xc3\xa9\xc2\xa0\xe6\x95\xb0.txt"},
                      TNameCase{"LoneLeadByteAtTheEnd", "a\xc2", "a\xc2"}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
