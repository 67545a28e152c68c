// Keeps a second copy of the program from running beside the first.
#pragma once

namespace nonagrid {

// The name every copy of the program uses for its guard.
inline constexpr char kInstanceGuardName[] = "Program open check by Ryl";

// Takes the system-wide guard called name and keeps it until the process ends, however it
// ends: the operating system releases it, so a crashed or killed copy never locks later
// ones out. Returns false only when another running process holds the guard; when the
// guard cannot be set up at all, the caller is let through (true). Calling it again in the
// process that holds the guard returns true.
bool TakeInstanceGuard(const char* name);

}  // namespace nonagrid
