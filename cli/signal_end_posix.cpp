// The signals are blocked in every thread and taken by one of its own with sigwait, which
// may do what a signal handler may not: take a lock and flush a stream.
#include <chrono>
#include <pthread.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

#include "cli/signal_end.h"

namespace nonagrid {
namespace {

constexpr auto kLongestWrite = std::chrono::seconds(1);

bool Ignored(int signal) {
  struct sigaction action {};
  return ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

// Ends the process as the signal itself would have, so that whoever started it sees that.
[[noreturn]] void EndAt(int signal, const sigset_t& signals) {
  ::signal(signal, SIG_DFL);
  ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace

void EndAtSignalsBetweenTexts(std::ostream& out, std::timed_mutex& writing) {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM}) {
    if (!Ignored(signal)) {
      sigaddset(&signals, signal);
    }
  }
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([&out, &writing, signals] {
    int signal = 0;
    if (::sigwait(&signals, &signal) != 0) {
      return;
    }
    if (writing.try_lock_for(kLongestWrite)) {
      out.flush();
    }
    EndAt(signal, signals);
  }).detach();
}

}  // namespace nonagrid
