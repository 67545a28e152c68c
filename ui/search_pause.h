// Waiting between the boards of a running search while the window stays usable.
#pragma once

namespace nonagrid {

// After each board the search waits one slice for every full ten steps of the speed
// control: none from 0 to 9, ten slices, one second, at 100.
inline constexpr int kPauseSliceMs = 100;
constexpr int PauseSlices(int speed) { return speed / 10; }

// Handles every window event already pending. Ends the process (EndProgram) when that
// closed the window.
void HandlePendingEvents();

// Waits for window events and handles them: returns after the first round of them. Ends
// the process (EndProgram) when that closed the window.
void HandleNextEvents();

// Waits milliseconds while handling window events as they arrive (typing, the speed
// control, a close request), waking for each. Ends the process (EndProgram) as soon as a
// round of event handling closed the window.
void PauseHandlingEvents(int milliseconds);

}  // namespace nonagrid
