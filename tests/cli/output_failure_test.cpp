// A failed output ends nonagrid-solve at once, even while its input has no end (POSIX only:
// the solver runs as a child process fed through a pipe).
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "spawned_solver.h"

namespace nonagrid::test {
namespace {

enum class TOutput { kDevFull, kClosedPipe };

struct TFailureCase {
  const char* name;
  std::vector<std::string> arguments;
  TOutput output;
  const char* reason;
  // The puzzles after the first, easy one: more of the same unless set.
  std::string then = std::string(kEasyPuzzle);
};

class OutputFailure : public ::testing::TestWithParam<TFailureCase> {
 private:
  TIgnoreSigpipe ignoreSigpipe_;
};

TEST_P(OutputFailure, EndsTheRunAtOnceWithItsReason) {
  const TFailureCase& test = GetParam();
  TSpawnedSolver solver(test.arguments, "", test.output == TOutput::kDevFull ? "/dev/full" : "");
  if (test.output == TOutput::kClosedPipe) {
    solver.CloseOutput();
  }
  // Puzzles without end, until the solver stops reading.
  std::thread writer([&solver, &test] {
    std::string block = std::string(kEasyPuzzle) + "\n";
    for (int i = 0; i < 100; ++i) {
      block += test.then + "\n";
    }
    while (solver.WriteInput(block)) {
    }
  });
  std::string errors;
  const bool ended = solver.ReadErrorsUntilEnd(kSolverTimeOut, errors);
  if (!ended) {
    solver.Kill();
  }
  writer.join();
  const int status = solver.Wait();

  EXPECT_TRUE(ended) << "still running after " << kSolverTimeOut.count() << " s";
  EXPECT_EQ(status, 2);
  EXPECT_EQ(errors.rfind(
                std::string("nonagrid-solve: cannot write the results: ") + test.reason + "\n", 0),
            0u)
      << errors;
  // Nothing got out, and the summary says so rather than what was solved.
  EXPECT_NE(errors.find("\n0 puzzles, 0 solved, 0 unsolved, "), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailure,
    ::testing::Values(
        TFailureCase{
            "DevFullOneJob", {"--jobs", "1"}, TOutput::kDevFull, "No space left on device"},
        TFailureCase{
            "DevFullTwoJobs", {"--jobs", "2"}, TOutput::kDevFull, "No space left on device"},
        TFailureCase{"ClosedPipeOneJob", {"--jobs", "1"}, TOutput::kClosedPipe, "Broken pipe"},
        TFailureCase{"ClosedPipeTwoJobsTrace",
                     {"--trace", "--jobs", "2"},
                     TOutput::kClosedPipe,
                     "Broken pipe"},
        // Counting the solutions of a puzzle of one given up to a billion would take hours;
        // the count under way on the other job must stop as well.
        TFailureCase{"DevFullTwoJobsLongCount",
                     {"--count=1000000000", "--jobs", "2"},
                     TOutput::kDevFull,
                     "No space left on device",
                     "1" + std::string(80, '.')}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
