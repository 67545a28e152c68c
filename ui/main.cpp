// The program entry: one window, one copy at a time, exit code 0 however it ends.
#include <memory>

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include "ui/close_signals.h"
#include "ui/display_opening.h"
#include "ui/form1.h"
#include "ui/instance_guard.h"
#include "ui/program_icon.h"

// The copy the tests start takes a guard of its own, so that it never meets the user's.
#ifndef NONAGRID_GUARD_NAME
#define NONAGRID_GUARD_NAME nonagrid::kInstanceGuardName
#endif

int main(int argc, char* argv[]) {
  // Connecting to the display can take seconds; a signal meanwhile must still end with 0.
  nonagrid::EndOnTerminationSignals();
  auto opening = std::make_unique<nonagrid::TDisplayOpening>(argc, argv);
  QApplication app(argc, argv);
  opening.reset();
  QApplication::setWindowIcon(nonagrid::ProgramIcon());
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
