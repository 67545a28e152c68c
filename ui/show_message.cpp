#include "ui/show_message.h"

#include <QMessageBox>
#include <QString>

namespace nonagrid {

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace nonagrid
