// The program entry: one window, one copy at a time, exit code 0 however it ends.
#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  nonagrid::TForm1 Form1;
  Form1.FormCreate();
  Form1.show();
  QApplication::exec();
  return 0;
}
