/*
 * Brings the real form on screen, then sets its cells and its speed through the form's own
 * widgets.
 */
#include "bench_window.h"

#include <string_view>

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWindow>

namespace nonagrid::bench {

// The platform is chosen while the argument for application_ is evaluated, because QApplication
// reads QT_QPA_PLATFORM in its constructor.
TBenchApplication::TBenchApplication(int& argc, char** argv)
    : application_(PrepareEnvironment(argc), argv) {}

// Hands back the caller's own argc, since QApplication keeps a reference to it.
int& TBenchApplication::PrepareEnvironment(int& argc) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return argc;
}

void ShowForm(TForm1& form) {
  // No guard: a running copy of the program must not stop the benchmark.
  form.FormCreate(nullptr);
  form.show();
  // The window handle is null until the native window exists; waiting for events avoids a busy
  // loop.
  while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents();
}

void PutPuzzle(TForm1& form, const TBoard& puzzle) {
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      const std::string_view cell = puzzle.Cell(c, r);
      form.Board().Cell(c, r)->setText(cell.size() == 1 ? QString(QLatin1Char(cell[0]))
                                                        : QStringLiteral(" "));
    }
  }
}

void SetSpeed(TForm1& form, int position) {
  form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(position);
}

}  // namespace nonagrid::bench
