// The program entry: one window, one copy at a time, exit code 0 however it ends.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>

#include "ui/close_signals.h"
#include "ui/form1.h"
#include "ui/instance_guard.h"

// The copy the tests start takes a guard of its own, so that it never meets the user's.
#ifndef NONAGRID_GUARD_NAME
#define NONAGRID_GUARD_NAME nonagrid::kInstanceGuardName
#endif

namespace {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/nonagrid-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Connecting to the display can take seconds; a signal meanwhile must still end with 0.
  nonagrid::EndOnTerminationSignals();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  // Lets Wayland desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("nonagrid"));
  nonagrid::TForm1 Form1;
  // Before FormCreate, whose "Program already open" message a signal closes too.
  nonagrid::CloseOnTerminationSignals(Form1);
  Form1.FormCreate(NONAGRID_GUARD_NAME);
  Form1.show();
  QApplication::exec();
  return 0;
}
