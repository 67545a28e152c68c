// Runs the built nonagrid-solve with standard input fed through a pipe by the test itself.
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

extern char** environ;

namespace nonagrid::test {
namespace {

const std::string kEasy(kEasyPuzzle);
const std::string kEasyResult = std::string(kSolvedGrid) + " solved\n";

// Generous: the tests may run under a sanitizer and beside other tests.
constexpr int kWaitMilliseconds = 60000;

// nonagrid-solve with standard input and output through pipes and standard error into a file.
class TPipedSolver {
 public:
  TPipedSolver(const std::vector<std::string>& arguments, const std::string& errFile) {
    int in[2];
    int out[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words = {NONAGRID_SOLVE_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~TPipedSolver() {
    CloseInput();
    ::close(out_);
    if (pid_ > 0) {
      Wait();
    }
  }
  TPipedSolver(const TPipedSolver&) = delete;
  TPipedSolver& operator=(const TPipedSolver&) = delete;

  bool Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t count = ::write(in_, text.data() + done, text.size() - done);
      if (count <= 0) {
        return false;
      }
      done += static_cast<std::size_t>(count);
    }
    return true;
  }

  void CloseInput() {
    if (in_ >= 0) {
      ::close(in_);
      in_ = -1;
    }
  }

  // The next line of standard output with its LF; empty when none came in time.
  std::string ReadLine() {
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end + 1);
        pending_.erase(0, end + 1);
        return line;
      }
      pollfd ready{out_, POLLIN, 0};
      if (::poll(&ready, 1, kWaitMilliseconds) != 1) {
        return "";
      }
      char buffer[4096];
      const ssize_t count = ::read(out_, buffer, sizeof buffer);
      if (count <= 0) {
        return "";
      }
      pending_.append(buffer, static_cast<std::size_t>(count));
    }
  }

  // The exit status; usage gets the resources the process used.
  int Wait(rusage* usage = nullptr) {
    CloseInput();
    int status = 0;
    rusage ignored{};
    const pid_t waited = ::wait4(pid_, &status, 0, usage ? usage : &ignored);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string pending_;
};

// A failed write must fail the test, not end it through SIGPIPE.
class PipedInput : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = std::signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { std::signal(SIGPIPE, previous_); }

 private:
  void (*previous_)(int) = nullptr;
};

// The writer sends the next puzzle only once the result of the previous one is out: the
// results must come while the input is still open.
TEST_F(PipedInput, ResultsComeWhileTheWriterWaits) {
  const TScratchFolder dir;
  TPipedSolver solver({"--jobs", "2"}, dir.Path("err"));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(solver.Write(kEasy + "\n"));
    ASSERT_EQ(solver.ReadLine(), kEasyResult) << "result " << i;
  }
  EXPECT_EQ(solver.Wait(), 0);
}

// What follows the 81 characters of a line is skipped without being held in memory, however
// long it is.
TEST_F(PipedInput, SkipsTheRestOfAHugeLineWithoutHoldingIt) {
  constexpr std::size_t kChunk = 1 << 20;
  constexpr int kChunks = 256;
  constexpr long kMostKilobytes = 128 * 1024;
  const TScratchFolder dir;
  const std::string errFile = dir.Path("err");
  TPipedSolver solver({"--jobs", "1"}, errFile);
  ASSERT_TRUE(solver.Write(kEasy + "\n" + kEasy));
  const std::string chunk(kChunk, '1');
  for (int i = 0; i < kChunks; ++i) {
    ASSERT_TRUE(solver.Write(chunk)) << "chunk " << i;
  }
  ASSERT_TRUE(solver.Write("\n1\n" + kEasy + "\r\n"));
  solver.CloseInput();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(solver.ReadLine(), kEasyResult) << "result " << i;
  }
  EXPECT_EQ(solver.ReadLine(), "");
  rusage usage{};
  EXPECT_EQ(solver.Wait(&usage), 2);
  EXPECT_LT(usage.ru_maxrss, kMostKilobytes);
  const std::string err = ReadBytes(errFile);
  EXPECT_EQ(err.rfind("-:3: not a puzzle\n3 puzzles, 3 solved, 0 unsolved, 1 lines skipped", 0), 0u)
      << err;
}

}  // namespace
}  // namespace nonagrid::test
