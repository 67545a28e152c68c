// nonagrid-solve --trace, and --explain, stay within the memory bound however long a trace
// or an explanation is and however slowly it is read (POSIX only: the solver runs as a child
// process, its peak resident size read from /proc).
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "spawned_solver.h"

namespace nonagrid::test {
namespace {

using namespace std::chrono_literals;

constexpr long kMostKilobytes = 64 * 1024;
// Generous: the tests may run under a sanitizer and beside other tests.
constexpr auto kTraceTimeOut = 120s;
constexpr auto kPollInterval = 50ms;

// No solution: its search shows about 30 million boards, nearly 3 GB of trace.
const std::string kUnsolvable =
    "61....3.....1...7.....7.........1......6...........2...6.8...3..8.........7....51";
// Line 1304 of top1465, the longest search there: 64,241 boards, about 6 MB of trace.
const std::string kHard =
    "1...49....6.3.................5..1.74.2....9.3.........7.6..9........42........1.";

// AddressSanitizer keeps freed memory in quarantine and adds its shadow: the solver's
// resident size then says nothing about the program's own bound. GCC says so with a macro,
// clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Run with --trace or --explain, which go out the same way.
class TraceMemory : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (kUnderAddressSanitizer) GTEST_SKIP() << "memory is not the program's own under ASan";
  }

 private:
  TIgnoreSigpipe ignoreSigpipe_;
};

// The trace of a search comes out as the search goes, not in one piece at its end: well
// past the bound of output is read while the search is still far from done.
TEST_P(TraceMemory, StreamsALongTrace) {
  constexpr std::size_t kEnoughBytes = 3 * kMostKilobytes * 1024ull / 2;
  const TScratchFolder dir;
  const std::string input = dir.Write("unsolvable.txt", kUnsolvable + "\n");
  TSpawnedSolver solver({GetParam(), "--jobs", "1", input}, "/dev/null", "");
  std::size_t bytes = 0;
  long peak = 0;
  const auto deadline = std::chrono::steady_clock::now() + kTraceTimeOut;
  while (bytes < kEnoughBytes && peak <= kMostKilobytes &&
         std::chrono::steady_clock::now() < deadline) {
    bytes += solver.ReadOutput(kPollInterval).size();
    peak = solver.PeakKilobytes();
  }
  solver.Kill();
  EXPECT_GE(bytes, kEnoughBytes);
  EXPECT_GT(peak, 0);
  EXPECT_LE(peak, kMostKilobytes);
}

// A reader that stops reading: the workers that run ahead wait once what they hold reaches
// the bound, instead of keeping every trace they make. Once the reader goes on, every
// result comes.
TEST_P(TraceMemory, WaitsForAStalledReader) {
  constexpr int kCopies = 16;  // about 100 MB of trace, 290 MB of words
  TSpawnedSolver solver({GetParam(), "--jobs", "2"}, "", "");
  std::string input;
  for (int i = 0; i < kCopies; ++i) {
    input += kHard + "\n";
  }
  // Standard input stays open, so that the solver is still there to be measured at the end.
  ASSERT_TRUE(solver.WriteInput(input));

  // Stalled until the solver waits with every thread asleep (or has gone past the bound).
  const auto deadline = std::chrono::steady_clock::now() + kTraceTimeOut;
  TSpawnedSolver::TActivity before = solver.Activity();
  long peak = 0;
  for (;;) {
    std::string none;
    solver.ReadErrorsUntilEnd(kPollInterval, none);
    const TSpawnedSolver::TActivity now = solver.Activity();
    peak = solver.PeakKilobytes();
    if ((now.asleep && now == before) || peak > kMostKilobytes ||
        std::chrono::steady_clock::now() > deadline) {
      break;
    }
    before = now;
  }
  EXPECT_LE(peak, kMostKilobytes) << "while the reader stalled";

  int results = 0;
  std::string tail;
  while (results < kCopies && peak <= kMostKilobytes &&
         std::chrono::steady_clock::now() < deadline) {
    tail += solver.ReadOutput(kPollInterval);
    for (std::size_t end = tail.find('\n'); end != std::string::npos; end = tail.find('\n')) {
      results += std::string_view(tail.data(), end).ends_with(" solved") ? 1 : 0;
      tail.erase(0, end + 1);
    }
    peak = solver.PeakKilobytes();
  }
  EXPECT_LE(peak, kMostKilobytes) << "once the reader went on";
  ASSERT_EQ(results, kCopies);  // else the solver is stopped, still waiting to write
  solver.CloseInput();
  EXPECT_EQ(solver.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Text, TraceMemory, ::testing::Values("--trace", "--explain"),
                         [](const auto& param) { return std::string(param.param).substr(2); });

}  // namespace
}  // namespace nonagrid::test
