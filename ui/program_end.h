// How the program stops.
#pragma once

namespace nonagrid {

// Set when the main window is closed; a running search checks it between displayed steps.
// Only touched on the user-interface thread.
extern bool StopFlag;

// Ends the process at once with exit code 0, without running any further event handling.
[[noreturn]] void EndProgram();

}  // namespace nonagrid
