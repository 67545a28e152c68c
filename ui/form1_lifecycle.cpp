// The window's creation and close handlers.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>

#include "ui/form1.h"
#include "ui/instance_guard.h"
#include "ui/program_end.h"
#include "ui/show_message.h"

namespace nonagrid {

void TForm1::FormCreate() {
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  if (!TakeInstanceGuard(kInstanceGuardName)) {
    ShowMessage(nullptr, QStringLiteral("Program already open"));
    EndProgram();
  }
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
      auto* edit = findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
      if (edit == nullptr) return false;
      Cells[c - 1][r - 1] = edit;
      edit->setText(QStringLiteral(" "));
    }
  }
  return true;
}

void TForm1::FormClose() { StopFlag = true; }

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace nonagrid
