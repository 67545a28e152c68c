// A signal handler may do next to nothing. Until the window is there to close, it ends the
// process; then it writes a byte into a pipe, and a socket notifier reads it in the event
// loop, where closing the window is safe.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include "ui/close_signals.h"

namespace nonagrid {
namespace {

int signalPipe[2] = {-1, -1};
// Set once the window listens to the pipe.
volatile std::sig_atomic_t windowListens = 0;

extern "C" void NoteSignal(int) {
  if (windowListens == 0) ::_exit(0);
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request to close.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

void DrainSignalPipe() {
  char bytes[64];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
}

// Each modal window (a file dialog, a message) ends its own event loop as if cancelled
// once this handler returns; the window's close then ends the program's.
void CloseWindows(QWidget& window) {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (!modal->close()) break;
  }
  window.close();
}

}  // namespace

void EndOnTerminationSignals() {
  if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls, in a Save above all, go on as if nothing had happened.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void CloseOnTerminationSignals(QWidget& window) {
  EndOnTerminationSignals();
  if (signalPipe[0] < 0 || windowListens != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    DrainSignalPipe();
    CloseWindows(window);
  });
  windowListens = 1;
}

}  // namespace nonagrid
