// Waiting between the boards of a running search while the window stays usable.
#pragma once

namespace nonagrid {

// Handles every window event already pending. Ends the process (EndProgram) when that
// closed the window.
void HandlePendingEvents();

// Waits milliseconds while handling window events as they arrive (typing, the speed
// control, a close request), waking for each. Ends the process (EndProgram) as soon as a
// round of event handling closed the window.
void PauseHandlingEvents(int milliseconds);

}  // namespace nonagrid
