#include "cli/ordered_runner.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

// Each test fills in what it looks at; the rest does nothing.
struct TTasks final : TRunnerTasks {
  std::function<bool(TPuzzleTask&)> readPuzzle = [](TPuzzleTask&) { return false; };
  std::function<bool()> inputAtHand = [] { return true; };
  std::function<TSolvedPuzzle(const TBoard&, TPuzzleOutput&)> solve =
      [](const TBoard&, TPuzzleOutput&) { return TSolvedPuzzle{}; };
  std::function<void(std::uint64_t)> puzzleFinished = [](std::uint64_t) {};
  std::function<void(const std::string&)> writePart = [](const std::string&) {};
  std::function<void(TSolvedPuzzle&&, std::uint64_t)> writeResult = [](TSolvedPuzzle&&,
                                                                       std::uint64_t) {};
  std::function<bool()> flush = [] { return true; };
  std::function<void()> showProgress = [] {};

  bool ReadPuzzle(TPuzzleTask& task) override { return readPuzzle(task); }
  bool InputAtHand() override { return inputAtHand(); }
  TSolvedPuzzle Solve(const TBoard& board, TPuzzleOutput& output) override {
    return solve(board, output);
  }
  void PuzzleFinished(std::uint64_t mark) override { puzzleFinished(mark); }
  void WritePart(const std::string& part) override { writePart(part); }
  void WriteResult(TSolvedPuzzle&& solved, std::uint64_t mark) override {
    writeResult(std::move(solved), mark);
  }
  bool Flush() override { return flush(); }
  void ShowProgress() override { showProgress(); }
};

struct TRunnerCase {
  const char* name;
  int jobs;
  std::size_t window;
  std::size_t maxWaitingBytes;
  bool inputAtHand = true;
};

class OrderedRunner : public ::testing::TestWithParam<TRunnerCase> {};

// The text a puzzle's solve hands over in parts before its result: none for some numbers,
// several for others.
std::vector<std::string> PartsOf(int number) {
  std::vector<std::string> parts;
  for (int k = 0; k < number % 4; ++k) {
    parts.push_back("part " + std::to_string(number) + "." + std::to_string(k) + "\n");
  }
  return parts;
}

// Each puzzle carries its number in a cell; solving takes longer for some numbers than for
// others, so the threads finish out of order, and the results must still come in order,
// each after its parts, within the window, each run of them closed by delivered before the
// next read. When the input may keep next waiting, every result read must be out before
// next is called.
TEST_P(OrderedRunner, DeliversInInputOrderWithinTheWindow) {
  const TRunnerCase& test = GetParam();
  constexpr int kPuzzles = 600;
  int read = 0;
  int delivered = 0;
  int mostInFlight = 0;
  bool runOpen = false;
  std::vector<std::string> texts;
  std::string partsWritten;
  std::vector<std::uint64_t> marks;

  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask& task) {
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
  tasks.solve = [](const TBoard& board, TPuzzleOutput& output) {
    const int number = std::stoi(std::string(board.Cell(1, 1)));
    for (std::string part : PartsOf(number)) {
      output.OnBoard();
      output.TakePart(part);
      EXPECT_TRUE(part.empty());
    }
    std::this_thread::sleep_for(std::chrono::microseconds(number % 7 == 0 ? 300 : 10));
    return TSolvedPuzzle{number % 2 == 0, std::to_string(number) + "\n"};
  };
  tasks.writePart = [&](const std::string& part) {
    partsWritten += part;
    runOpen = true;
  };
  tasks.writeResult = [&](TSolvedPuzzle&& solved, std::uint64_t mark) {
    texts.push_back(partsWritten + solved.text);
    partsWritten.clear();
    marks.push_back(mark);
    EXPECT_EQ(solved.solved, delivered % 2 == 0);
    ++delivered;
    runOpen = true;
  };
  tasks.inputAtHand = [&] { return test.inputAtHand; };
  tasks.flush = [&] {
    EXPECT_TRUE(runOpen);
    runOpen = false;
    return true;
  };
  tasks.showProgress = [] {};

  RunInOrder(tasks, TRunnerLimits{test.jobs, test.window, test.maxWaitingBytes});

  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kPuzzles));
  for (int i = 0; i < kPuzzles; ++i) {
    std::string expected;
    for (const std::string& part : PartsOf(i)) {
      expected += part;
    }
    EXPECT_EQ(texts[i], expected + std::to_string(i) + "\n");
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
                                           TRunnerCase{"FewBytesOnOneJob", 1, 4096, 1},
                                           TRunnerCase{"InputNotAtHand", 3, 4096, 1 << 20, false}),
                         TCaseName());

TEST(OrderedRunner, EndsAtOnceWithoutPuzzles) {
  int delivered = 0;
  TTasks tasks;
  tasks.readPuzzle = [](TPuzzleTask&) { return false; };
  tasks.solve = [](const TBoard&, TPuzzleOutput&) { return TSolvedPuzzle{}; };
  tasks.inputAtHand = [] { return false; };
  tasks.writePart = [](const std::string&) {};
  tasks.writeResult = [&](TSolvedPuzzle&&, std::uint64_t) { ++delivered; };
  tasks.flush = [] { return true; };
  tasks.showProgress = [] {};
  RunInOrder(tasks, TRunnerLimits{4, 16, 1024});
  EXPECT_EQ(delivered, 0);
}

// A puzzle finished behind a slow older one is counted at once, not when it is written.
TEST(OrderedRunner, TellsOfEachPuzzleFinishedBeforeItIsWritten) {
  std::mutex mutex;
  std::condition_variable secondDone;
  std::vector<std::uint64_t> finished;
  bool sawSecondFirst = false;
  int read = 0;
  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask& task) {
    if (read == 2) return false;
    task.board = TBoard();
    task.board.SetCell(1, 1, std::to_string(read));
    task.mark = static_cast<std::uint64_t>(read++);
    return true;
  };
  tasks.solve = [&](const TBoard& board, TPuzzleOutput&) {
    if (board.Cell(1, 1) == "0") {
      std::unique_lock<std::mutex> lock(mutex);
      sawSecondFirst =
          secondDone.wait_for(lock, std::chrono::seconds(10), [&] { return !finished.empty(); });
    }
    return TSolvedPuzzle{true, "done\n"};
  };
  tasks.puzzleFinished = [&](std::uint64_t mark) {
    const std::lock_guard<std::mutex> lock(mutex);
    finished.push_back(mark);
    secondDone.notify_all();
  };
  tasks.inputAtHand = [] { return true; };
  tasks.writePart = [](const std::string&) {};
  tasks.writeResult = [](TSolvedPuzzle&&, std::uint64_t) {};
  tasks.flush = [] { return true; };
  tasks.showProgress = [] {};
  RunInOrder(tasks, TRunnerLimits{2, 16, 1024});
  EXPECT_TRUE(sawSecondFirst);
  EXPECT_EQ(finished, (std::vector<std::uint64_t>{1, 0}));
}

// Workers that run ahead wait for room: the text handed over and not yet written never goes
// beyond what the limits allow, however slowly it is written.
TEST(OrderedRunner, KeepsTheHeldTextWithinTheLimits) {
  constexpr int kPuzzles = 40;
  constexpr std::size_t kPart = 1000;
  const TRunnerLimits limits{3, 4096, 20 * kPart, 5 * kPart};
  std::mutex mutex;
  std::size_t held = 0;
  std::size_t mostHeld = 0;
  int read = 0;
  int delivered = 0;

  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask&) { return read++ < kPuzzles; };
  tasks.inputAtHand = [] { return true; };
  tasks.solve = [&](const TBoard&, TPuzzleOutput& output) {
    for (int k = 0; k < 100; ++k) {
      std::string part(kPart, 'x');
      output.TakePart(part);
      const std::lock_guard<std::mutex> lock(mutex);
      held += kPart;
      mostHeld = std::max(mostHeld, held);
    }
    return TSolvedPuzzle{true, "done\n"};
  };
  tasks.writePart = [&](const std::string& part) {
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    const std::lock_guard<std::mutex> lock(mutex);
    held -= part.size();
  };
  tasks.writeResult = [&](TSolvedPuzzle&&, std::uint64_t) { ++delivered; };
  tasks.flush = [] { return true; };
  tasks.showProgress = [] {};

  RunInOrder(tasks, limits);

  EXPECT_EQ(delivered, kPuzzles);
  EXPECT_EQ(held, 0u);
  // The others' share, what the oldest may queue, and what it has taken out for writing.
  EXPECT_LE(mostHeld, limits.maxWaitingBytes + 2 * limits.headPartBytes);
}

// With one job the search runs on the calling thread, so the display gets its turns from
// within a long search rather than while the calling thread waits.
TEST(OrderedRunner, TicksDuringALongSearchOnOneJob) {
  bool read = false;
  bool solving = false;
  int ticksWhileSolving = 0;
  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask&) { return !std::exchange(read, true); };
  tasks.inputAtHand = [] { return true; };
  tasks.solve = [&](const TBoard&, TPuzzleOutput& output) {
    solving = true;
    for (int board = 0; board < 1 << 20; ++board) output.OnBoard();
    solving = false;
    return TSolvedPuzzle{true, "done\n"};
  };
  tasks.writePart = [](const std::string&) {};
  tasks.writeResult = [](TSolvedPuzzle&&, std::uint64_t) {};
  tasks.flush = [] { return true; };
  tasks.showProgress = [&] { ticksWhileSolving += solving ? 1 : 0; };
  RunInOrder(tasks, TRunnerLimits{1, 4096, 1024, 1024});
  EXPECT_GT(ticksWhileSolving, 0);
}

struct TJobsCase {
  const char* name;
  int jobs;
};

class OrderedRunnerStop : public ::testing::TestWithParam<TJobsCase> {};

// Once delivered says the output failed, nothing more is read or delivered, and searches
// under way end through TRunStopped instead of running on.
TEST_P(OrderedRunnerStop, StopsAtOnceWhenTheOutputFails) {
  int read = 0;
  int delivered = 0;
  int runs = 0;
  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask& task) {
    task.board.SetCell(1, 1, std::to_string(read++));
    return true;  // an endless input
  };
  tasks.inputAtHand = [] { return true; };
  tasks.solve = [](const TBoard& board, TPuzzleOutput& output) {
    if (board.Cell(1, 1) != "0") {
      for (;;) {  // a search that would never end
        output.OnBoard();
        std::this_thread::yield();
      }
    }
    return TSolvedPuzzle{true, "0\n"};
  };
  tasks.writePart = [](const std::string&) {};
  tasks.writeResult = [&](TSolvedPuzzle&&, std::uint64_t) { ++delivered; };
  tasks.flush = [&] {
    ++runs;
    return false;
  };
  tasks.showProgress = [] {};

  RunInOrder(tasks, TRunnerLimits{GetParam().jobs, 64, 1024, 1024});

  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_LE(read, 64);
}

// A part that cannot be written ends the search that handed it over.
TEST_P(OrderedRunnerStop, EndsASearchWhosePartFailed) {
  bool read = false;
  int delivered = 0;
  TTasks tasks;
  tasks.readPuzzle = [&](TPuzzleTask&) { return !std::exchange(read, true); };
  tasks.inputAtHand = [] { return true; };
  tasks.solve = [](const TBoard&, TPuzzleOutput& output) {
    for (;;) {  // a trace that would never end, and that only its parts can stop
      std::string part(100, 'x');
      output.TakePart(part);
    }
    return TSolvedPuzzle{};
  };
  tasks.writePart = [](const std::string&) {};
  tasks.writeResult = [&](TSolvedPuzzle&&, std::uint64_t) { ++delivered; };
  tasks.flush = [] { return false; };
  tasks.showProgress = [] {};

  RunInOrder(tasks, TRunnerLimits{GetParam().jobs, 64, 1024, 1024});

  EXPECT_EQ(delivered, 0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, OrderedRunnerStop,
                         ::testing::Values(TJobsCase{"OneJob", 1}, TJobsCase{"TwoJobs", 2}),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
