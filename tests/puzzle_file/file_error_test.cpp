// The messages are the program's own words: users and scripts see them exactly so.
#include "puzzle_file/file_error.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

struct TMessageCase {
  const char* name;
  TFileError error;
  // The comparison is for equality, so even a changed space or an added full stop fails the case.
  std::string text;
};

class FileErrorText : public ::testing::TestWithParam<TMessageCase> {};

// Each case passes row 3 and column 7; as the two differ, a message that swapped them would fail.
// Only the kUnsaveableCell text shows them: the other four must come out without a position, and
// kNone as an empty text.
TEST_P(FileErrorText, IsTheProgramsMessage) {
  EXPECT_EQ(nonagrid::FileErrorText(GetParam().error, 3, 7), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FileErrorText,
    ::testing::Values(
        TMessageCase{"None", TFileError::kNone, ""},
        TMessageCase{"Access", TFileError::kFileAccess, "File access error"},
        TMessageCase{"Format", TFileError::kFileFormat, "File format error"},
        TMessageCase{"Character", TFileError::kInvalidCharacter, "Invalid character in format"},
        TMessageCase{"Cell", TFileError::kUnsaveableCell,
                     "Cannot save: the cell in row 3, column 7 does not hold a single digit or "
                     "space"}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
