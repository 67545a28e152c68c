/*
 * Feeds argument lists to ParseCommandLine inside the test process and checks the options, the
 * exit status and the text written to each stream. The tests go through Parse, which puts a
 * program name in front and returns the results together as a TParsed. Empty options mean that the
 * program is to end with exitStatus: a refusal leaves them empty and explains itself on the error
 * stream, while --help and --version leave them empty and write to the output stream. Tests that
 * read the options assert first that they are there.
 */
#include "cli/command_line.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

struct TParsed {
  TCommandLine commandLine;
  std::string out;
  std::string err;
};

TParsed Parse(std::vector<std::string> arguments) {
  // The name takes argv[0], so the arguments under test start at index 1. It goes in before the
  // pointers are collected, because an insertion can move the strings and leave earlier pointers
  // dangling.
  arguments.insert(arguments.begin(), "nonagrid-solve");
  // These point into arguments, which outlives the call. No null pointer closes the list as it
  // does in main, so the count alone says where it ends.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  std::ostringstream out;
  std::ostringstream err;
  TParsed parsed;
  parsed.commandLine = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

struct TRefusedCase {
  const char* name;
  std::vector<std::string> arguments;
};

class CommandLineRefused : public ::testing::TestWithParam<TRefusedCase> {};

// Wording is left to CommandLineMessage. Here it is enough that something is said, and on the
// error stream only.
TEST_P(CommandLineRefused, ExitsWithStatusTwoAndSaysWhy) {
  const TParsed parsed = Parse(GetParam().arguments);
  EXPECT_FALSE(parsed.commandLine.options);
  EXPECT_EQ(parsed.commandLine.exitStatus, kExitBadInput);
  EXPECT_FALSE(parsed.err.empty());
  EXPECT_TRUE(parsed.out.empty());
}

// The upper limits are tried one past the end: 1025 jobs where 1024 is the most, and a count of
// 1000000001 where 1000000000 is. 0x10, +5 and 2.0 are numbers to many conversion routines, but
// here only plain decimal digits pass.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRefused,
                         ::testing::Values(TRefusedCase{"UnknownOption", {"--fast"}},
                                           TRefusedCase{"NoJobs", {"--jobs", "0"}},
                                           TRefusedCase{"NegativeJobs", {"--jobs", "-2"}},
                                           TRefusedCase{"JobsNotANumber", {"--jobs", "two"}},
                                           TRefusedCase{"JobsMissing", {"--jobs"}},
                                           TRefusedCase{"CountZero", {"--count=0"}},
                                           TRefusedCase{"CountNotANumber", {"--count=two"}},
                                           TRefusedCase{"UnknownFormat", {"--format", "nine"}},
                                           TRefusedCase{"FormatMissing", {"--format"}},
                                           TRefusedCase{"CountHex", {"--count=0x10"}},
                                           TRefusedCase{"CountSign", {"--count=+5"}},
                                           TRefusedCase{"CountFraction", {"--count=2.0"}},
                                           TRefusedCase{"CountTooMany", {"--count=1000000001"}},
                                           TRefusedCase{"JobsTooMany", {"--jobs", "1025"}}),
                         TCaseName());

struct TMessageCase {
  const char* name;
  std::vector<std::string> arguments;
  // Without the closing line about --help, which the test appends for every case.
  std::string message;
};

class CommandLineMessage : public ::testing::TestWithParam<TMessageCase> {};

// The message says what is wanted, in words of the program's own.
TEST_P(CommandLineMessage, SaysWhatIsWanted) {
  const TParsed parsed = Parse(GetParam().arguments);
  // The whole stream is compared, so an extra line before or after the message fails as well.
  EXPECT_EQ(parsed.err, GetParam().message + "\nRun with --help for more information.\n");
}

// The format names and both number ranges are spelled out, so a new format or a changed limit
// needs an edit here. A bare --count takes no value from the next argument, which is why its 5 is
// looked up as a file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineMessage,
    ::testing::Values(
        TMessageCase{"Format",
                     {"--format", "xyz"},
                     "--format xyz: no such format; the formats are auto, grid, line, rows, sdk, "
                     "ss, boxed, spaced, commas, csv, opensudoku and hodoku"},
        TMessageCase{"Jobs", {"--jobs", "abc"}, "--jobs abc: a number from 1 to 1024 is wanted"},
        TMessageCase{"JobsMissing", {"--jobs"}, "--jobs: a number from 1 to 1024 is wanted"},
        // The 5 is taken for a file, and there is none of that name.
        TMessageCase{"CountLimitAfterASpace",
                     {"--count", "5", "puzzles.txt"},
                     "--count 5: no file 5; did you mean --count=5?"},
        TMessageCase{"Count",
                     {"--count=0x10"},
                     "--count=0x10: N must be a whole number from 1 to 1000000000, in decimal "
                     "digits"}),
    TCaseName());

// The usage lines show the options as they are typed, without the parser's notation.
TEST(CommandLine, HelpShowsCleanUsageLines) {
  const TParsed parsed = Parse({"--help"});
  // The two spaces in front and the one behind pin the whole typed form: "--jobs N:INT" would not
  // match "  --jobs N ".
  EXPECT_NE(parsed.out.find("  --count [=N] "), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("  --jobs N "), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("  FILE ... "), std::string::npos) << parsed.out;
  // The search is case sensitive and covers the whole help text, so a capitalised word such as
  // PRINT would fail it through its INT.
  for (const char* notation : {"{2}", "INT", "TEXT", "[1 - 1024]"}) {
    EXPECT_EQ(parsed.out.find(notation), std::string::npos) << notation;
  }
}

TEST(CommandLine, HelpGoesToStandardOutput) {
  const TParsed parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.commandLine.options);
  // Help counts as a success, though the options are empty just as after a refusal; a caller has
  // to go by exitStatus.
  EXPECT_EQ(parsed.commandLine.exitStatus, kExitAllSolved);
  EXPECT_NE(parsed.out.find("--jobs"), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("Exit status"), std::string::npos) << parsed.out;
  EXPECT_TRUE(parsed.err.empty());
}

TEST(CommandLine, VersionIsTheProjectVersion) {
  const TParsed parsed = Parse({"--version"});
  EXPECT_FALSE(parsed.commandLine.options);
  EXPECT_EQ(parsed.commandLine.exitStatus, kExitAllSolved);
  // The number is written out here and again in the Version case of the end-to-end tests; both
  // change with the project's version.
  EXPECT_EQ(parsed.out, "nonagrid-solve 1.01\n");
}

// Options stand before, between and after the files. The 3 belongs to --jobs and must not show up
// among the files, while "-" is kept as a file name.
TEST(CommandLine, TakesOptionsAndFilesInOrder) {
  const TParsed parsed =
      Parse({"--stats", "a.txt", "-", "--jobs", "3", "--trace", "--explain", "b.txt", "--number"});
  // An assertion, not an expectation: the next line dereferences the options, which is undefined
  // when they are empty.
  ASSERT_TRUE(parsed.commandLine.options);
  const TSolveOptions& options = *parsed.commandLine.options;
  EXPECT_TRUE(options.output.trace);
  EXPECT_TRUE(options.output.explain);
  EXPECT_TRUE(options.number);
  EXPECT_TRUE(options.output.stats);
  EXPECT_EQ(options.jobs, 3);
  EXPECT_EQ(options.files, (std::vector<std::string>{"a.txt", "-", "b.txt"}));
}

// Windows programs often take "/x" for an option; here it is an absolute path, everywhere.
TEST(CommandLine, TakesAPathStartingWithASlashForAFile) {
  const TParsed parsed = Parse({"/data/top1465.txt", "/s"});
  ASSERT_TRUE(parsed.commandLine.options) << parsed.err;
  EXPECT_EQ(parsed.commandLine.options->files,
            (std::vector<std::string>{"/data/top1465.txt", "/s"}));
}

TEST(CommandLine, DefaultsToStandardInputOnAllCores) {
  const TParsed parsed = Parse({});
  ASSERT_TRUE(parsed.commandLine.options);
  const TSolveOptions& options = *parsed.commandLine.options;
  EXPECT_FALSE(options.output.trace);
  EXPECT_FALSE(options.output.explain);
  EXPECT_FALSE(options.number);
  EXPECT_FALSE(options.output.stats);
  // The number of cores differs between machines, so only the lower bound can be checked.
  EXPECT_GE(options.jobs, 1);
  // Standard input by default shows as an empty list; no "-" is filled in.
  EXPECT_TRUE(options.files.empty());
}

struct TCountFormatCase {
  const char* name;
  std::vector<std::string> arguments;
  // 0 when --count is not given, 2 when it is given without a limit.
  std::int64_t countLimit;
  TTextFormat format;
  std::vector<std::string> files;
};

class CommandLineCountFormat : public ::testing::TestWithParam<TCountFormatCase> {};

// --count takes its limit only after '=', so that a file may follow it.
TEST_P(CommandLineCountFormat, TakesTheLimitAndTheFormat) {
  const TCountFormatCase& test = GetParam();
  const TParsed parsed = Parse(test.arguments);
  ASSERT_TRUE(parsed.commandLine.options) << parsed.err;
  EXPECT_EQ(parsed.commandLine.options->output.countLimit, test.countLimit);
  EXPECT_EQ(parsed.commandLine.options->format, test.format);
  EXPECT_EQ(parsed.commandLine.options->files, test.files);
}

// CountLeadingZero reads 010 as ten, where octal would make it 8. FormatCase shows that case does
// not matter in a format name, and FormatGridEquals that the name may follow '=' as well as a
// space.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCountFormat,
    ::testing::Values(
        TCountFormatCase{"Neither", {"a.txt"}, 0, TTextFormat::kAuto, {"a.txt"}},
        TCountFormatCase{"CountBare", {"--count", "a.txt"}, 2, TTextFormat::kAuto, {"a.txt"}},
        TCountFormatCase{"CountLimit", {"--count=10"}, 10, TTextFormat::kAuto, {}},
        TCountFormatCase{"FormatRows", {"--format", "rows", "a"}, 0, TTextFormat::kRows, {"a"}},
        TCountFormatCase{"FormatGridEquals", {"--format=grid"}, 0, TTextFormat::kGrid, {}},
        TCountFormatCase{"FormatCase", {"--format", "SS"}, 0, TTextFormat::kSs, {}},
        TCountFormatCase{"CountLeadingZero", {"--count=010"}, 10, TTextFormat::kAuto, {}},
        TCountFormatCase{
            "FormatHodoku", {"--format=hodoku", "lib"}, 0, TTextFormat::kHodoku, {"lib"}}),
    TCaseName());

TEST(CommandLine, HelpNamesEveryFormat) {
  const TParsed parsed = Parse({"--help"});
  // Going through the parser's own table means that a format added there but left out of the help
  // fails without an edit here.
  for (const TTextFormatName& known : kTextFormatNames) {
    EXPECT_NE(parsed.out.find(std::string(known.name)), std::string::npos) << known.name;
  }
  EXPECT_NE(parsed.out.find("| . . 3 | . 2 . | 6 . . |"), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("--count"), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("nonagrid-solve --explain"), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("nonagrid-solve --number"), std::string::npos) << parsed.out;
}

}  // namespace
}  // namespace nonagrid::test
