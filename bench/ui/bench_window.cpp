#include "bench_window.h"

#include <fstream>

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWindow>

namespace nonagrid::bench {

BenchApplication::BenchApplication(int& argc, char** argv)
    : application_(PrepareEnvironment(argc, runtimeDir_), argv) {}

int& BenchApplication::PrepareEnvironment(int& argc, const QTemporaryDir& runtimeDir) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  return argc;
}

void ShowForm(TForm1& form) {
  form.FormCreate();
  form.show();
  while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents();
}

void PutPuzzle(TForm1& form, const std::string& puzzle) {
  for (int i = 0; i < 81; ++i) {
    const char cell = puzzle[static_cast<std::size_t>(i)];
    const QString text =
        cell == '.' || cell == '0' ? QStringLiteral(" ") : QString(QLatin1Char(cell));
    form.Cell(i % 9 + 1, i / 9 + 1)->setText(text);
  }
}

std::vector<std::string> ReadPuzzles(const std::string& path) {
  std::vector<std::string> puzzles;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 81) continue;
    const std::string puzzle = line.substr(0, 81);
    if (puzzle.find_first_not_of(".0123456789") == std::string::npos) puzzles.push_back(puzzle);
  }
  return puzzles;
}

void SetSpeed(TForm1& form, int position) {
  form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(position);
}

}  // namespace nonagrid::bench
