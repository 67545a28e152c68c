// The real main window, set up for a benchmark: on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise, started as the program starts it, shown and ready.
#pragma once

#include <memory>

#include <QApplication>

#include "engine/board.h"
#include "ui/form1.h"

namespace nonagrid::bench {

// Makes the application. Create before anything else of Qt.
class TBenchApplication {
 public:
  TBenchApplication(int& argc, char** argv);

 private:
  static int& PrepareEnvironment(int& argc);
  QApplication application_;
};

// Runs FormCreate without a single-instance guard, shows the form and waits until it is on screen.
void ShowForm(TForm1& form);

// Puts a puzzle into the cells as typing would: a fixed cell's character, " " elsewhere.
void PutPuzzle(TForm1& form, const TBoard& puzzle);

// Sets the speed control.
void SetSpeed(TForm1& form, int position);

}  // namespace nonagrid::bench
