#include "cli/ordered_runner.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

struct TRunnerCase {
  const char* name;
  int jobs;
  std::size_t window;
  std::size_t maxWaitingBytes;
  bool inputAtHand = true;
};

class OrderedRunner : public ::testing::TestWithParam<TRunnerCase> {};

// Each puzzle carries its number in a cell; solving takes longer for some numbers than for
// others, so the threads finish out of order, and the results must still come in order,
// within the window, each run of them closed by delivered before the next read. When the
// input may keep next waiting, every result read must be out before next is called.
TEST_P(OrderedRunner, DeliversInInputOrderWithinTheWindow) {
  const TRunnerCase& test = GetParam();
  constexpr int kPuzzles = 600;
  int read = 0;
  int delivered = 0;
  int mostInFlight = 0;
  bool runOpen = false;
  std::vector<std::string> texts;
  std::vector<std::uint64_t> marks;

  TRunnerTasks tasks;
  tasks.next = [&](TPuzzleTask& task) {
    if (read == kPuzzles) {
      return false;
    }
    mostInFlight = std::max(mostInFlight, read - delivered + 1);
    EXPECT_FALSE(runOpen) << "read " << read;
    if (!test.inputAtHand) {
      EXPECT_EQ(delivered, read);
    }
    task.board = TBoard();
    task.board.SetCell(1, 1, std::to_string(read));
    task.mark = static_cast<std::uint64_t>(read) * 10;
    ++read;
    return true;
  };
  tasks.solve = [](const TBoard& board) {
    const int number = std::stoi(std::string(board.Cell(1, 1)));
    std::this_thread::sleep_for(std::chrono::microseconds(number % 7 == 0 ? 300 : 10));
    return TSolvedPuzzle{number % 2 == 0, std::to_string(number) + "\n"};
  };
  tasks.deliver = [&](TSolvedPuzzle&& solved, std::uint64_t mark) {
    texts.push_back(solved.text);
    marks.push_back(mark);
    EXPECT_EQ(solved.solved, delivered % 2 == 0);
    ++delivered;
    runOpen = true;
  };
  tasks.inputAtHand = [&] { return test.inputAtHand; };
  tasks.delivered = [&] {
    EXPECT_TRUE(runOpen);
    runOpen = false;
  };
  tasks.tick = [] {};

  RunInOrder(tasks, TRunnerLimits{test.jobs, test.window, test.maxWaitingBytes});

  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kPuzzles));
  for (int i = 0; i < kPuzzles; ++i) {
    EXPECT_EQ(texts[i], std::to_string(i) + "\n");
    EXPECT_EQ(marks[i], static_cast<std::uint64_t>(i) * 10);
  }
  EXPECT_LE(mostInFlight, static_cast<int>(test.window));
  EXPECT_FALSE(runOpen);
}

INSTANTIATE_TEST_SUITE_P(Limits, OrderedRunner,
                         ::testing::Values(TRunnerCase{"OneJob", 1, 4096, 1 << 20},
                                           TRunnerCase{"TwoJobs", 2, 4096, 1 << 20},
                                           TRunnerCase{"FiveJobs", 5, 4096, 1 << 20},
                                           TRunnerCase{"WindowOfOne", 3, 1, 1 << 20},
                                           TRunnerCase{"SmallWindow", 4, 7, 1 << 20},
                                           TRunnerCase{"FewWaitingBytes", 4, 4096, 1},
                                           TRunnerCase{"InputNotAtHand", 3, 4096, 1 << 20, false}),
                         TCaseName());

TEST(OrderedRunner, EndsAtOnceWithoutPuzzles) {
  int delivered = 0;
  TRunnerTasks tasks;
  tasks.next = [](TPuzzleTask&) { return false; };
  tasks.solve = [](const TBoard&) { return TSolvedPuzzle{}; };
  tasks.inputAtHand = [] { return false; };
  tasks.deliver = [&](TSolvedPuzzle&&, std::uint64_t) { ++delivered; };
  tasks.delivered = [] {};
  tasks.tick = [] {};
  RunInOrder(tasks, TRunnerLimits{4, 16, 1024});
  EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace nonagrid::test
