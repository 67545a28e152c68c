// Windows asks a window to close with WM_CLOSE, which Qt already turns into a close event;
// a window program has no console whose Ctrl-C or Ctrl-Break could reach it.
#include "ui/close_signals.h"

namespace nonagrid {

void EndOnTerminationSignals() {}

void CloseOnTerminationSignals(QWidget&) {}

}  // namespace nonagrid
