// Typed input at a Windows console ends at a line holding only Ctrl-Z; nothing else in it
// changes. The console itself is only found on Windows; what is read through it is the same
// everywhere.
#include "cli/typed_input_streambuf.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

struct TTypedCase {
  const char* name;
  std::string typed;
  std::string read;
};

class TypedInput : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(TypedInput, EndsAtALineHoldingOnlyCtrlZ) {
  std::istringstream console(GetParam().typed);
  TTypedInputStreambuf typed(*console.rdbuf());
  std::istream in(&typed);
  std::ostringstream read;
  read << in.rdbuf();
  EXPECT_EQ(read.str(), GetParam().read);
}

const std::string kLine = std::string(81, '1') + "\r\n";
// Ctrl-Z ending a line, then starting one that holds more.
const std::string kCtrlZInLines = std::string("1\x1a\r\n\x1a") + "2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, TypedInput,
    ::testing::Values(
        TTypedCase{"CtrlZLineEndsIt", kLine + "\x1a\r\n" + kLine, kLine},
        TTypedCase{"CtrlZLineWithLf", kLine + "\x1a\n" + kLine, kLine},
        TTypedCase{"CtrlZAtTheVeryEnd", kLine + "\x1a", kLine},
        TTypedCase{"CtrlZFirst", "\x1a\r\n" + kLine, ""},
        TTypedCase{"CtrlZWithinALineStays", kCtrlZInLines + kLine, kCtrlZInLines + kLine},
        TTypedCase{"CrLfAndEveryByteStay", kLine + std::string("\x00\xff\r\r\n", 5) + kLine,
                   kLine + std::string("\x00\xff\r\r\n", 5) + kLine},
        TTypedCase{"NoCtrlZReadsToTheEnd", kLine + kLine, kLine + kLine},
        TTypedCase{"CtrlZAfterAHugeLinePartStartsNoLine",
                   std::string(TTypedInputStreambuf::kMostHeld, '1') + "\x1a\r\n" + kLine,
                   std::string(TTypedInputStreambuf::kMostHeld, '1') + "\x1a\r\n" + kLine}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
