// The guard as a named mutex. The handle is never closed: Windows releases the mutex
// (marking it abandoned) when the process ends. A later copy asks the holder to come
// forward through an event named after the guard.
#include <string>

#include <QWinEventNotifier>
#include <windows.h>

#include "ui/instance_guard.h"

namespace nonagrid {
namespace {

// The holder's event, set by a later copy; null until the guard is held.
HANDLE laterStarts = nullptr;
// The name of the holder's event, once this copy was refused.
std::string holderEvent;

std::string EventName(const char* name) { return std::string(name) + " - come forward"; }

}  // namespace

bool TakeInstanceGuard(const char* name) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  // A failed CreateMutexA lets the wait fail too, and only a time-out means another copy.
  if (WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT) {
    holderEvent = EventName(name);
    return false;
  }
  if (laterStarts == nullptr)
    laterStarts = CreateEventA(nullptr, FALSE, FALSE, EventName(name).c_str());
  return true;
}

void AskHolderToComeForward() {
  if (holderEvent.empty()) return;
  HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, holderEvent.c_str());
  if (event == nullptr) return;
  // Windows lets only the program in the foreground, this one, hand the foreground on.
  AllowSetForegroundWindow(ASFW_ANY);
  SetEvent(event);
  CloseHandle(event);
}

void WatchLaterStarts(QObject* owner, const std::function<void()>& comeForward) {
  if (laterStarts == nullptr) return;
  auto* notifier = new QWinEventNotifier(laterStarts, owner);
  QObject::connect(notifier, &QWinEventNotifier::activated, owner,
                   [comeForward] { comeForward(); });
}

}  // namespace nonagrid
