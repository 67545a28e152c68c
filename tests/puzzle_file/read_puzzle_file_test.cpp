// Opening files for reading: the fixtures, and paths that are no readable file on any system.
#include "puzzle_file/read_puzzle_file.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

class ReadFixtureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReadFixtureTest, ReadsThePuzzle) {
  const TPuzzleReadResult result = ReadPuzzleFile(Fixture(GetParam()));
  // A failed read ends the test here with its message, so the grids are compared only after a
  // successful read.
  ASSERT_TRUE(result.ok()) << result.ErrorText();
  EXPECT_EQ(result.texts, TextsFromRows(kPuzzleRows));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadFixtureTest, ::testing::ValuesIn(kPuzzleFixtures),
                         FixtureName);

// Each cell of a blank row must come back as a one-space text, the form an empty cell has in the
// result, and not as an empty string.
TEST(ReadPuzzleFileTest, NineLinesOfSpacesReadAsAnEmptyGrid) {
  const TPuzzleReadResult result = ReadPuzzleFile(Fixture("blank.txt"));
  ASSERT_TRUE(result.ok()) << result.ErrorText();
  for (const auto& column : result.texts) {
    for (const std::string& text : column) EXPECT_EQ(text, " ");
  }
}

// prepare is a function and not a ready path because the scratch folder exists only once the test
// body runs, so each test builds its own contents.
struct AccessCase {
  std::string name;
  // Makes what is to be read in the folder and gives its path.
  std::function<std::string(const TScratchFolder&)> prepare;
};

std::string AccessCaseName(const ::testing::TestParamInfo<AccessCase>& info) {
  return info.param.name;
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const AccessCase& param, std::ostream* out) { *out << param.name; }

class ReadAccessFailureTest : public ::testing::TestWithParam<AccessCase> {};

TEST_P(ReadAccessFailureTest, IsAnAccessError) {
  const TScratchFolder folder;
  const std::string path = GetParam().prepare(folder);
  EXPECT_EQ(ReadPuzzleFile(path).error, TFileError::kFileAccess);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadAccessFailureTest,
    ::testing::Values(AccessCase{"MissingFile",
                                 [](const TScratchFolder& f) { return f.Path("missing.txt"); }},
                      AccessCase{"EmptyPath", [](const TScratchFolder&) { return std::string(); }},
                      AccessCase{"Folder", [](const TScratchFolder& f) { return f.path(); }},
                      AccessCase{"PathBelowAFile",
                                 [](const TScratchFolder& f) {
                                   // plain.txt is a regular file, so a path that goes on below it
                                   // cannot be resolved, even though the file itself holds all the
                                   // puzzle's rows.
                                   WriteBytes(f.Path("plain.txt"), Join(kPuzzleRows, "\r\n"));
                                   return f.Path("plain.txt/puzzle.txt");
                                 }}),
    AccessCaseName);

}  // namespace
}  // namespace nonagrid::test
