// Termination signals as a request to close the window.
#pragma once

class QWidget;

namespace nonagrid {

// From now on SIGTERM, SIGHUP and SIGINT close window as its close button does, through
// the event loop: the process ends with exit code 0, during a search as well (the close
// arrives in the search's event handling), and never in the middle of a Save, which runs
// without handling events. Open dialogs are closed first, as if cancelled. Does nothing on
// Windows, where a window is asked to close with a message instead.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace nonagrid
