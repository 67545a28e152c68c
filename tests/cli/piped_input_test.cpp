// Runs the built nonagrid-solve with standard input fed through a pipe by the test itself.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "spawned_solver.h"

namespace nonagrid::test {
namespace {

const std::string kEasy(kEasyPuzzle);
const std::string kEasyResult = std::string(kSolvedGrid) + " solved\n";

// A failed write must fail the test, not end it through SIGPIPE.
class PipedInput : public ::testing::Test {
 private:
  TIgnoreSigpipe ignoreSigpipe_;
};

class PipedInputJobs : public PipedInput, public ::testing::WithParamInterface<const char*> {};

// The writer sends the next puzzle only once the result of the previous one is out: the
// results must come while the input is still open, whether one job solves them on the
// reading thread or several on threads of their own.
TEST_P(PipedInputJobs, ResultsComeWhileTheWriterWaits) {
  TSpawnedSolver solver({"--jobs", GetParam()}, "", "");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(solver.WriteInput(kEasy + "\n"));
    ASSERT_EQ(solver.ReadLine(kSolverTimeOut), kEasyResult) << "result " << i;
  }
  solver.CloseInput();
  std::string errors;
  EXPECT_TRUE(solver.ReadErrorsUntilEnd(kSolverTimeOut, errors));
  EXPECT_EQ(solver.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PipedInputJobs, ::testing::Values("1", "2"),
                         [](const ::testing::TestParamInfo<const char*>& jobs) {
                           return std::string(jobs.param) == "1" ? "OneJob" : "TwoJobs";
                         });

// A line longer than the reader holds is read to its end without being held in memory,
// however long it is, and reported at its line instead of being judged by its start.
TEST_F(PipedInput, SkipsTheRestOfAHugeLineWithoutHoldingIt) {
  constexpr std::size_t kChunk = 1 << 20;
  constexpr int kChunks = 256;
  constexpr long kMostKilobytes = 128 * 1024;
  TSpawnedSolver solver({"--jobs", "1"}, "", "");
  ASSERT_TRUE(solver.WriteInput(kEasy + "\n" + kEasy));
  const std::string chunk(kChunk, '1');
  for (int i = 0; i < kChunks; ++i) {
    ASSERT_TRUE(solver.WriteInput(chunk)) << "chunk " << i;
  }
  // A puzzle cut short after it, to be reported.
  ASSERT_TRUE(solver.WriteInput("\n" + kEasy.substr(0, 80) + "\n" + kEasy + "\r\n"));
  // Measured while the solver still waits for more input: the whole line has gone through.
  const long peak = solver.PeakKilobytes();
  solver.CloseInput();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(solver.ReadLine(kSolverTimeOut), kEasyResult) << "result " << i;
  }
  EXPECT_EQ(solver.ReadLine(kSolverTimeOut), "");
  std::string err;
  EXPECT_TRUE(solver.ReadErrorsUntilEnd(kSolverTimeOut, err));
  EXPECT_EQ(solver.Wait(), 2);
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, kMostKilobytes);
  EXPECT_EQ(err.rfind("-:2: not a puzzle (a line has at most 65536 characters)\n"
                      "-:3: not a puzzle (a puzzle has 81 cells, this 80)\n"
                      "2 puzzles, 2 solved, 0 unsolved, 2 lines skipped",
                      0),
            0u)
      << err;
}

}  // namespace
}  // namespace nonagrid::test
