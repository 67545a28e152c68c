// Termination signals as a request to close the window.
#pragma once

class QWidget;

namespace nonagrid {

// Call first thing in main, before the toolkit starts: from then on SIGTERM, SIGHUP and
// SIGINT end the process with exit code 0 at once, however long connecting to the display
// takes, until CloseOnTerminationSignals hands them to the window. Does nothing on Windows.
void EndOnTerminationSignals();

// From now on those signals close window as its close button does, through the event loop:
// the process ends with exit code 0, during a search as well (the close arrives in the
// search's event handling), and never in the middle of a Save, which runs without handling
// events. Open dialogs are closed first, as if cancelled. A signal that came since
// EndOnTerminationSignals and before this call has ended the process already. Does nothing on
// Windows, where a window is asked to close with a message instead.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace nonagrid
