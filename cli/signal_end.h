// How SIGINT and SIGTERM (Ctrl-C and Ctrl-Break at a Windows console) end nonagrid-solve:
// only between two texts written to the results, so that they end on a whole line.
#pragma once

#include <mutex>
#include <ostream>

namespace nonagrid {

// From now on, such a signal ends the process once whoever holds writing has let it go,
// after out has been flushed; writing is never let go again. Every text written to out
// must be whole lines, written and flushed with writing held. A writer that holds it for
// more than a second, on a reader that reads no more, is not waited for. Call before any
// other thread starts, so that they all leave the signals to this. A signal ignored when
// the program started stays ignored.
void EndAtSignalsBetweenTexts(std::ostream& out, std::timed_mutex& writing);

}  // namespace nonagrid
