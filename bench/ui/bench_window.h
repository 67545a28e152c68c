// The real main window, set up for a benchmark: on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise, started as the program starts it, shown and ready.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/form1.h"

namespace nonagrid::bench {

// Makes the application and a private guard directory, so that a running copy of the
// program does not stop the benchmark. Create before anything else of Qt.
class BenchApplication {
 public:
  BenchApplication(int& argc, char** argv);

 private:
  static int& PrepareEnvironment(int& argc, const QTemporaryDir& runtimeDir);
  QTemporaryDir runtimeDir_;
  QApplication application_;
};

// Runs FormCreate, shows the form and waits until it is on screen.
void ShowForm(TForm1& form);

// Puts an 81-character puzzle ('.' or '0' an empty cell) into the cells as typing would.
void PutPuzzle(TForm1& form, const std::string& puzzle);

// The puzzle lines of a collection file (81 characters row by row, '.' or '0' empty);
// other lines are skipped.
std::vector<std::string> ReadPuzzles(const std::string& path);

// Sets the speed control.
void SetSpeed(TForm1& form, int position);

}  // namespace nonagrid::bench
