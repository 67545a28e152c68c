// nonagrid-solve --generate run as a program: the series of a seed, and its rating.
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "run_program.h"

namespace nonagrid::test {
namespace {

// Reads the count that ends a --stats line, so "... guesses=12" gives 12. A line without one
// records a failure and gives -1, which lies below any range asked for here.
std::int64_t GuessesOn(const std::string& line) {
  std::smatch found;
  EXPECT_TRUE(std::regex_search(line, found, std::regex(" guesses=([0-9]+)$"))) << line;
  return found.empty() ? -1 : std::stoll(found[1]);
}

// The first run is the yardstick: a repeat and a run on four jobs must match it byte for byte,
// order included, while the neighbouring seed must differ.
TEST(Generate, WritesTheSameSeriesForASeedWithAnyJobs) {
  const TProcess one = RunSolver({"--generate", "24", "--seed", "42", "--jobs", "1"});
  const TProcess again = RunSolver({"--generate", "24", "--seed", "42", "--jobs", "1"});
  const TProcess four = RunSolver({"--generate", "24", "--seed", "42", "--jobs", "4"});
  const TProcess other = RunSolver({"--generate", "24", "--seed", "43", "--jobs", "1"});
  ASSERT_EQ(one.status, 0) << one.err;
  const std::vector<std::string> lines = Lines(one.out);
  ASSERT_EQ(lines.size(), 24u);
  for (const std::string& line : lines) {
    // regex_match has to cover the whole line, so without --stats nothing may follow the 81 cells.
    EXPECT_TRUE(std::regex_match(line, std::regex("[1-9.]{81}"))) << line;
  }
  EXPECT_EQ(again.out, one.out);
  EXPECT_EQ(four.out, one.out);
  EXPECT_NE(other.out, one.out);
  // Stops at the comma after the seed; what the summary says beyond it is not compared.
  EXPECT_NE(one.err.find("24 puzzles generated, 0 passed over, seed 42, "), std::string::npos)
      << one.err;
}

// Feeds the generated puzzles back through the solver, one per line in the same order, so that
// line i of both outputs speaks of the same puzzle.
TEST(Generate, RatesEachPuzzleAsStatsRatesItWhenSolved) {
  const TProcess made = RunSolver({"--generate", "30", "--seed", "7", "--stats"});
  ASSERT_EQ(made.status, 0) << made.err;
  const TScratchFolder folder;
  std::string puzzles;
  for (const std::string& line : Lines(made.out)) puzzles += line.substr(0, 81) + '\n';
  const TProcess solved = RunSolver({"--stats", folder.Write("made.txt", puzzles)});
  ASSERT_EQ(solved.status, 0) << solved.err;
  const std::vector<std::string> rated = Lines(made.out);
  const std::vector<std::string> results = Lines(solved.out);
  ASSERT_EQ(results.size(), rated.size());
  for (std::size_t i = 0; i < rated.size(); ++i) {
    // A generated line has its puzzle in 0..80 and goes on at 81 with " steps=..."; a solved line
    // has the board, a space and then, from 82, "solved steps=...". Putting "solved" before the
    // first tail must therefore give the second exactly.
    EXPECT_EQ(results[i].substr(82), "solved" + rated[i].substr(81)) << rated[i];
  }
}

TEST(Generate, KeepsThePuzzlesOfTheSeriesWhoseGuessesAreInRange) {
  const TProcess all = RunSolver({"--generate", "80", "--seed", "9", "--stats"});
  const TProcess kept =
      RunSolver({"--generate", "5", "--seed", "9", "--stats", "--guesses", "3..6", "--jobs", "3"});
  ASSERT_EQ(kept.status, 0) << kept.err;
  std::vector<std::string> expected;
  // Works out the expected answer from the unfiltered series: its first five lines with 3 to 6
  // guesses, in series order. The filtered run uses three jobs, so it must also keep that order
  // when puzzles are made in parallel.
  for (const std::string& line : Lines(all.out)) {
    const std::int64_t guesses = GuessesOn(line);
    if (guesses >= 3 && guesses <= 6 && expected.size() < 5) expected.push_back(line);
  }
  // If the 80 puzzles held fewer than five in range, the comparison below would fail for want of
  // samples; this says so instead.
  ASSERT_EQ(expected.size(), 5u) << "too few of the series in range to compare";
  EXPECT_EQ(Lines(kept.out), expected);
}

TEST(Generate, WritesJsonObjectsOfTheSamePuzzlesAndRatings) {
  const TProcess text = RunSolver({"--generate", "3", "--seed", "5", "--stats"});
  const TProcess json = RunSolver({"--generate", "3", "--seed", "5", "--stats", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const std::vector<std::string> lines = Lines(text.out);
  std::string expected;
  for (const std::string& line : lines) {
    std::smatch part;
    ASSERT_TRUE(
        std::regex_match(line, part, std::regex("(.{81}) steps=([0-9]+) guesses=([0-9]+)")));
    // The objects are compared as text, not parsed, so the order of the keys and the absence of
    // spaces are part of what is checked.
    expected += "{\"puzzle\":\"" + part[1].str() + "\",\"steps\":" + part[2].str() +
                ",\"guesses\":" + part[3].str() + "}\n";
  }
  EXPECT_EQ(json.out, expected);
}

}  // namespace
}  // namespace nonagrid::test
