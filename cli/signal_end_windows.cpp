// The console calls its control handler on a thread of its own, which may take a lock and
// flush a stream.
#include <chrono>
#include <cstdlib>

#include <windows.h>

#include "cli/signal_end.h"

namespace nonagrid {
namespace {

constexpr auto kLongestWrite = std::chrono::seconds(1);

std::ostream* endingOut = nullptr;
std::timed_mutex* endingWriting = nullptr;

BOOL WINAPI EndAtControl(DWORD control) {
  if (control != CTRL_C_EVENT && control != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  if (endingWriting->try_lock_for(kLongestWrite)) {
    endingOut->flush();
  }
  // The status the console's own handler would have ended the process with.
  std::_Exit(static_cast<int>(STATUS_CONTROL_C_EXIT));
}

}  // namespace

void EndAtSignalsBetweenTexts(std::ostream& out, std::timed_mutex& writing) {
  endingOut = &out;
  endingWriting = &writing;
  ::SetConsoleCtrlHandler(EndAtControl, TRUE);
}

}  // namespace nonagrid
