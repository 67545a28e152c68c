#include "ui/search_pause.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "ui/program_end.h"

namespace nonagrid {
namespace {

// Closing the window during a search leaves the search nowhere to draw: the process ends
// at once, before any control is used again.
void EndIfClosed() {
  if (StopFlag) EndProgram();
}

}  // namespace

void HandlePendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  EndIfClosed();
}

void HandleNextEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  EndIfClosed();
}

void PauseHandlingEvents(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  // Waiting for events blocks until one arrives; the timer's own event is the one that
  // ends the wait when nothing else comes.
  QTimer alarm;
  alarm.setSingleShot(true);
  alarm.setTimerType(Qt::PreciseTimer);
  while (!deadline.hasExpired()) {
    alarm.start(static_cast<int>(deadline.remainingTime()));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    EndIfClosed();
  }
}

}  // namespace nonagrid
