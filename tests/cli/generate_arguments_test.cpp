/*
 * Runs ParseCommandLine inside the test process on lines built around --generate and checks both
 * outcomes. Parse supplies the program name and argv, and hands back the error text with the
 * result. One table lists lines that must be refused with kExitBadInput and a telling message; the
 * other lists guess ranges that must be accepted, with the bounds each one gives.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

// Takes the arguments by value because it puts the program name in front of them, where argv[0]
// belongs. Ordinary output goes to a local stream and is dropped.
TCommandLine Parse(std::vector<std::string> arguments, std::string& err) {
  arguments.insert(arguments.begin(), "nonagrid-solve");
  std::vector<const char*> argv;
  // The pointers refer to the strings in arguments, so they are gathered after the insert, which
  // moves the strings, and the vector must stay unchanged until parsing is over.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream errors;
  TCommandLine commandLine =
      ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
  err = errors.str();
  return commandLine;
}

struct TGenerateRefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  // A fragment that must occur somewhere in the error text, so the wording around it is free to
  // change.
  const char* says;
};

class GenerateArgumentsRefused : public ::testing::TestWithParam<TGenerateRefusedCase> {};

TEST_P(GenerateArgumentsRefused, ExitWithStatusTwoAndSayWhy) {
  std::string err;
  const TCommandLine commandLine = Parse(GetParam().arguments, err);
  EXPECT_FALSE(commandLine.options);
  EXPECT_EQ(commandLine.exitStatus, kExitBadInput);
  EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
}

// SeedTooLarge is 2^64, one more than a 64-bit seed can hold; GuessRange below uses 2^64 - 1 and
// must be accepted.
INSTANTIATE_TEST_SUITE_P(
    Arguments, GenerateArgumentsRefused,
    ::testing::Values(
        TGenerateRefusedCase{"NoPuzzles", {"--generate", "0"}, "--generate 0: N must be"},
        TGenerateRefusedCase{"PuzzlesNotANumber", {"--generate", "ten"}, "N must be"},
        TGenerateRefusedCase{"GenerateWithAFile", {"--generate", "3", "a.txt"}, "no FILE"},
        TGenerateRefusedCase{
            "GenerateWithCount", {"--generate", "3", "--count"}, "no FILE, --count"},
        TGenerateRefusedCase{"SeedAlone", {"--seed", "4"}, "--seed: only with --generate"},
        TGenerateRefusedCase{
            "SeedTooLarge", {"--generate", "1", "--seed", "18446744073709551616"}, "S must be"},
        TGenerateRefusedCase{
            "UnknownSymmetry", {"--generate", "1", "--symmetry", "diagonal"}, "one of"},
        TGenerateRefusedCase{
            "GuessesBackwards", {"--generate", "1", "--guesses", "5..2"}, "MIN..MAX"},
        TGenerateRefusedCase{
            "GuessesSigned", {"--generate", "1", "--guesses", "-1..2"}, "MIN..MAX"},
        TGenerateRefusedCase{"JsonWithTrace", {"--json", "--trace"}, "--json: not with --trace"}),
    TCaseName());

struct TGuessesCase {
  const char* name;
  const char* range;
  // Both bounds are inclusive: a lone 0 sets both to 0, and 40.. leaves the upper one at
  // INT64_MAX.
  std::int64_t least;
  std::int64_t most;
};

class GuessRange : public ::testing::TestWithParam<TGuessesCase> {};

TEST_P(GuessRange, BoundsTheGuessesKept) {
  std::string err;
  const TCommandLine commandLine = Parse(
      {"--generate", "2", "--seed", "18446744073709551615", "--guesses", GetParam().range}, err);
  // Has to stop the test on failure, since the next line dereferences options.
  ASSERT_TRUE(commandLine.options) << err;
  const TGenerateOptions& generate = *commandLine.options->generate;
  EXPECT_EQ(generate.count, 2);
  EXPECT_EQ(generate.seed, UINT64_MAX);
  EXPECT_EQ(generate.leastGuesses, GetParam().least);
  EXPECT_EQ(generate.mostGuesses, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Arguments, GuessRange,
                         ::testing::Values(TGuessesCase{"Between", "2..9", 2, 9},
                                           TGuessesCase{"Exactly", "0", 0, 0},
                                           TGuessesCase{"AtLeast", "40..", 40, INT64_MAX}),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
