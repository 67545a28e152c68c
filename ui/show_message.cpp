#include "ui/show_message.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

namespace nonagrid {
namespace {

// Room beside the title for a title bar's icon and buttons: as much as Windows takes for
// its icon and three buttons. Window managers scale their title bars with the screen as Qt
// scales these pixels.
constexpr int kTitleBarRoom = 170;

// A box makes itself as wide as its text and buttons, and a window manager cuts a title
// that does not fit beside its icon and buttons: "A solution found" came in a box titled
// "N...id". A zero-high spacer in a row of its own widens the box enough for the title in
// a bold title font.
void MakeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok,
                  parent);
  MakeRoomForTitle(box);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  MakeRoomForTitle(box);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace nonagrid
