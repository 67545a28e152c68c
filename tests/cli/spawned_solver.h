// nonagrid-solve run as a child process, its standard streams where a test wants them
// (POSIX only).
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace nonagrid::test {

// How long a test waits on a solver it started: generous, since the tests may run under a
// sanitizer and beside other tests. A solver that never ends is stopped then.
inline constexpr std::chrono::seconds kSolverTimeOut{60};

// Ignores SIGPIPE in the test, and so in the solvers it starts: a write to a closed pipe
// then fails with EPIPE instead of ending the process.
class TIgnoreSigpipe {
 public:
  TIgnoreSigpipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~TIgnoreSigpipe() { std::signal(SIGPIPE, previous_); }
  TIgnoreSigpipe(const TIgnoreSigpipe&) = delete;
  TIgnoreSigpipe& operator=(const TIgnoreSigpipe&) = delete;

 private:
  void (*previous_)(int);
};

class TSpawnedSolver {
 public:
  // Standard input comes from inFile, or through a pipe from the test when it is empty;
  // standard output goes to outFile, or through a pipe to the test when it is empty.
  // Standard error always comes to the test through a pipe.
  TSpawnedSolver(const std::vector<std::string>& arguments, const std::string& inFile,
                 const std::string& outFile) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inFile.empty()) {
      EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
      posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    } else {
      posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    }
    if (outFile.empty()) {
      EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
      posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY, 0);
    }
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> words = {NONAGRID_SOLVE_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    for (int unused : {in[0], out[1], err[1]}) {
      if (unused >= 0) {
        ::close(unused);
      }
    }
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~TSpawnedSolver() {
    if (pid_ > 0) {
      Kill();
      Wait();
    }
    CloseInput();
    CloseOutput();
    CloseFd(err_);
  }
  TSpawnedSolver(const TSpawnedSolver&) = delete;
  TSpawnedSolver& operator=(const TSpawnedSolver&) = delete;

  pid_t Pid() const { return pid_; }

  // False once the solver no longer reads (it has ended).
  bool WriteInput(const std::string& text) {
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
  void CloseInput() { CloseFd(in_); }
  // Closes the test's end of the output pipe: the solver's writes fail from then on.
  void CloseOutput() { CloseFd(out_); }

  // Reads what standard output has, waiting at most timeout for the first byte; empty at
  // its end or when nothing came in time.
  std::string ReadOutput(std::chrono::milliseconds timeout) {
    pollfd ready{out_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) != 1) {
      return "";
    }
    char buffer[65536];
    const ssize_t count = ::read(out_, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : "";
  }

  // The next line of standard output with its LF, waiting at most timeout for each part
  // of it; empty at its end or when nothing came in time.
  std::string ReadLine(std::chrono::milliseconds timeout) {
    for (;;) {
      const std::size_t end = pendingOutput_.find('\n');
      if (end != std::string::npos) {
        std::string line = pendingOutput_.substr(0, end + 1);
        pendingOutput_.erase(0, end + 1);
        return line;
      }
      const std::string more = ReadOutput(timeout);
      if (more.empty()) {
        return "";
      }
      pendingOutput_ += more;
    }
  }

  // Reads standard error until the solver closes it, which it does by ending, but for no
  // longer than timeout; false when it did not end in time.
  bool ReadErrorsUntilEnd(std::chrono::milliseconds timeout, std::string& errors) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{err_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1) {
        return false;
      }
      char buffer[4096];
      const ssize_t count = ::read(err_, buffer, sizeof buffer);
      if (count <= 0) {
        return true;
      }
      errors.append(buffer, static_cast<std::size_t>(count));
    }
  }

  // The solver's peak resident memory so far in kilobytes (VmHWM), 0 once it has ended.
  long PeakKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) {
        return std::strtol(line.c_str() + 6, nullptr, 10);
      }
    }
    return 0;
  }

  // The processor time the solver has used so far, in clock ticks, and whether every one of
  // its threads is asleep.
  struct TActivity {
    long long ticks = 0;
    bool asleep = true;
    bool operator==(const TActivity&) const = default;
  };
  TActivity Activity() const {
    TActivity activity;
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* folder = ::opendir(tasks.c_str());
    if (folder == nullptr) {
      return activity;
    }
    while (const dirent* entry = ::readdir(folder)) {
      if (entry->d_name[0] == '.') {
        continue;
      }
      std::ifstream stat(tasks + "/" + entry->d_name + "/stat");
      std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
      // A thread that ended since the folder was listed reads as nothing.
      const std::size_t nameEnd = text.rfind(')');
      if (nameEnd == std::string::npos) {
        continue;
      }
      // Fields after the name in parentheses: state is the first, utime and stime the 12th
      // and 13th.
      std::istringstream fields(text.substr(nameEnd + 2));
      std::vector<std::string> field;
      for (std::string word; fields >> word && field.size() < 13;) {
        field.push_back(word);
      }
      if (field.size() < 13) {
        continue;
      }
      activity.asleep = activity.asleep && (field[0] == "S" || field[0] == "D");
      activity.ticks += std::stoll(field[11]) + std::stoll(field[12]);
    }
    ::closedir(folder);
    return activity;
  }

  void Kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
    }
  }

  // The exit status, or -1 when the solver did not exit by itself.
  int Wait() {
    int status = 0;
    const pid_t waited = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static void CloseFd(int& fd) {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string pendingOutput_;  // read from standard output, not yet returned by ReadLine
};

}  // namespace nonagrid::test
