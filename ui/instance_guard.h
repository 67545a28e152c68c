// Keeps a second copy of the program from running beside the first.
#pragma once

#include <functional>

class QObject;

namespace nonagrid {

// The name every copy of the program uses for its guard.
inline constexpr char kInstanceGuardName[] = "Program open check by Ryl";

// Takes the guard of this user called name and keeps it until the process ends, however it
// ends: the operating system releases it, so a crashed or killed copy never locks later
// ones out, and no other user can take it first where the user has a private place for it
// (on Linux, $XDG_RUNTIME_DIR). Returns false only when another running process holds the
// guard; when the guard cannot be set up at all, the caller is let through (true). Calling
// it again in the process that holds the guard returns true.
bool TakeInstanceGuard(const char* name);

// After TakeInstanceGuard refused: asks the process that holds the guard to bring its window
// forward (it does once it watches, below).
void AskHolderToComeForward();

// In the process that holds the guard: calls comeForward in the event loop of owner's
// thread each time a later copy asks, for as long as owner lives.
void WatchLaterStarts(QObject* owner, const std::function<void()>& comeForward);

}  // namespace nonagrid
