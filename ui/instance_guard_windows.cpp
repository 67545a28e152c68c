// The guard as a named mutex. The handle is never closed: Windows releases the mutex
// (marking it abandoned) when the process ends.
#include <windows.h>

#include "ui/instance_guard.h"

namespace nonagrid {

bool TakeInstanceGuard(const char* name) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  // A failed CreateMutexA lets the wait fail too, and only a time-out means another copy.
  return WaitForSingleObject(mutex, 0) != WAIT_TIMEOUT;
}

}  // namespace nonagrid
