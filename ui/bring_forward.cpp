/*
 * Restores the window, then activates it or the open modal one.
 */
#include "ui/bring_forward.h"

#include <QApplication>
#include <QWidget>

namespace nonagrid {

void BringForward(QWidget& window) {
  // Clearing only this bit keeps a maximised window maximised.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = &window;
  front->raise();
  front->activateWindow();
}

}  // namespace nonagrid
