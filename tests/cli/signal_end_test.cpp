// SIGINT and SIGTERM end nonagrid-solve between two lines of its results, whenever they come
// (POSIX only: the solver runs as a child process).
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "spawned_solver.h"

namespace nonagrid::test {
namespace {

using namespace std::chrono_literals;

// The first puzzle of top1465 (data/top1465_head.txt): its trace runs to about 200 kB, more
// than the stream's buffer and the pipe hold.
constexpr const char* kLongTracePuzzle =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

struct TSignalCase {
  const char* name;
  std::vector<std::string> arguments;
  int signal;
};

class SignalEnd : public ::testing::TestWithParam<TSignalCase> {
 private:
  TIgnoreSigpipe ignoreSigpipe_;
};

// The signal comes at a different moment of the output each time, mostly while the solver
// waits to write the rest of a text into a full pipe, which a reader that takes its time
// leaves it doing.
TEST_P(SignalEnd, LeavesTheOutputOnAWholeLine) {
  const TSignalCase& test = GetParam();
  constexpr int kRuns = 12;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    TSpawnedSolver solver(test.arguments, "", "");
    std::thread writer([&solver] {
      std::string block;
      for (int i = 0; i < 10; ++i) {
        block += std::string(kEasyPuzzle) + "\n" + kLongTracePuzzle + "\n";
      }
      while (solver.WriteInput(block)) {
      }
    });
    std::string output = solver.ReadOutput(10s);
    ASSERT_FALSE(output.empty());
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + 700 * run));
    ::kill(solver.Pid(), test.signal);
    for (std::string more; !(more = solver.ReadOutput(10s)).empty();) output += more;
    std::string errors;
    EXPECT_TRUE(solver.ReadErrorsUntilEnd(10s, errors));
    solver.CloseInput();
    writer.join();
    EXPECT_EQ(solver.Wait(), -1) << "ended by itself, not by the signal";
    EXPECT_EQ(output.back(), '\n')
        << output.substr(output.size() - std::min<std::size_t>(output.size(), 200));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalEnd,
    ::testing::Values(
        TSignalCase{"InterruptDuringTraceOneJob", {"--trace", "--jobs", "1"}, SIGINT},
        TSignalCase{"TerminateDuringTraceTwoJobs", {"--trace", "--jobs", "2"}, SIGTERM},
        TSignalCase{"InterruptDuringExplainTwoJobs", {"--explain", "--jobs", "2"}, SIGINT},
        TSignalCase{"TerminateDuringExplainOneJob", {"--explain", "--jobs", "1"}, SIGTERM}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
