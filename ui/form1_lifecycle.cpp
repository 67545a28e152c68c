// The window's creation, showing and close handlers.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QTimer>
#include <QWindow>

#include "ui/bring_forward.h"
#include "ui/cell_edit.h"
#include "ui/form1.h"
#include "ui/instance_guard.h"
#include "ui/program_end.h"
#include "ui/show_message.h"
#include "ui/window_place.h"

namespace nonagrid {

void TForm1::FormCreate(const char* guard) {
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  if (guard != nullptr && !TakeInstanceGuard(guard)) {
    ShowMessage(nullptr, QStringLiteral("Program already open"));
    // Once the message is closed, so that the running window is what the user sees.
    AskHolderToComeForward();
    EndProgram();
  }
  WatchLaterStarts(this, [this] { BringForward(*this); });
  if (!BindCells()) {
    ShowMessage(nullptr, QStringLiteral("System error!"));
    EndProgram();
  }
  StopFlag = false;
}

bool TForm1::BindCells() {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int n = (r - 1) * 9 + c;
      auto* edit = dynamic_cast<TCellEdit*>(findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)));
      if (edit == nullptr) return false;
      Cells[c - 1][r - 1] = edit;
      edit->setText(QStringLiteral(" "));
    }
  }
  return true;
}

// A window manager frames the window only once it is on the screen, and moves it as it
// does: the window is placed when its frame is known, or after a second without one.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  placing_ = true;
  constexpr int kFramingMs = 1000;
  QTimer::singleShot(kFramingMs, this, [this] {
    if (placing_) KeepWholeOnScreen();
  });
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (placing_ && !windowHandle()->frameMargins().isNull()) KeepWholeOnScreen();
}

void TForm1::KeepWholeOnScreen() {
  placing_ = false;
  const QRect frame = frameGeometry();
  const QPoint place = WindowPlace(screen()->availableGeometry(), frame.size(), frame.topLeft());
  if (place != frame.topLeft()) windowHandle()->setFramePosition(place);
}

void TForm1::FormClose() { StopFlag = true; }

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace nonagrid
