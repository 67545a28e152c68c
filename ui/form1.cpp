// Builds the window's controls at their fixed places and wires up their events.
#include "ui/form1.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "ui/board_colours.h"
#include "ui/board_ground.h"
#include "ui/cell_edit.h"
#include "ui/grid_geometry.h"
#include "ui/search_pause.h"
#include "ui/speed_bar.h"
#include "ui/splitter_bar.h"

namespace nonagrid {
namespace {

// The label's box is fixed and small: a slightly narrower face, and a smaller size where
// even that does not fit, keep its caption whole.
QFont FitFont(QFont font, const QString& text, const QSize& box) {
  font.setStretch(QFont::SemiCondensed);
  for (int size = QFontInfo(font).pixelSize(); size > 6; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height()) break;
  }
  return font;
}

// A separator bar is the gap between two rows or columns of boxes, with its box line down
// the middle.
class TSeparatorBar : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintBoard(painter, geometry());
  }
};

// A command button marks the focus plainly, as the cells do: a space typed there clicks it.
// Adds no meta-object: to Qt and to screen readers it is a QPushButton.
class TCommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFocusMark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 2, 2);
  }
};

QFrame* CreateBar(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* bar = new TSeparatorBar(parent);
  bar->setObjectName(name);
  bar->setGeometry(geometry);
  bar->setFrameStyle(QFrame::NoFrame);
  bar->setAttribute(Qt::WA_OpaquePaintEvent);
  return bar;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Nonagrid 1.01"));
  setFixedSize(459, 425);
  move(460, 142);
  // A file dropped anywhere on the window is loaded, as Load would load it.
  setAcceptDrops(true);
  CreateSeparators();
  CreateCells();
  CreateButtons();
  CreateSpeedControl();
  SetTabOrder();
  CreateGridCommands();
}

void TForm1::CreateCells() {
  for (int n = 1; n <= 81; ++n) {
    const int c = (n - 1) % 9 + 1;
    const int r = (n - 1) / 9 + 1;
    auto* edit = new TCellEdit(this);
    edit->setText(QStringLiteral("X"));
    edit->setObjectName(QStringLiteral("Edit%1").arg(n));
    edit->setGeometry(CellRect(c, r));
    edit->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(c));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { UserEdited(edit); });
  }
}

void TForm1::CreateButtons() {
  const auto createButton = [this](const QString& caption, int top, const QString& description) {
    auto* button = new TCommandButton(caption, this);
    button->setObjectName(caption);
    button->setGeometry(368, top, 75, 28);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(description);
    return button;
  };
  Load =
      createButton(QStringLiteral("Load"), 23, QStringLiteral("Load a puzzle file into the grid"));
  Save = createButton(QStringLiteral("Save"), 88, QStringLiteral("Save the grid to a puzzle file"));
  Start = createButton(QStringLiteral("Start"), 355, QStringLiteral("Solve the grid step by step"));
  connect(Load, &QPushButton::clicked, this, &TForm1::LoadClick);
  connect(Save, &QPushButton::clicked, this, &TForm1::SaveClick);
  connect(Start, &QPushButton::clicked, this, &TForm1::StartClick);
}

void TForm1::CreateSpeedControl() {
  auto* label = new QLabel(QStringLiteral("Speed:"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(184, 400, 34, 13);
  label->setFont(FitFont(label->font(), label->text(), label->size()));

  ScrollBar1 = new TSpeedBar(this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(229, 400, 214, 10);
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setValue(20);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(1);
  // Screen readers also read the tool tip, as the bar's description.
  ScrollBar1->setAccessibleName(QStringLiteral("Speed"));
  UpdateSpeedToolTip(ScrollBar1->value());
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::UpdateSpeedToolTip);
}

void TForm1::UpdateSpeedToolTip(int position) {
  ScrollBar1->setToolTip(
      QStringLiteral("Pause after each board: %1 ms").arg(PauseSlices(position) * kPauseSliceMs));
}

// The board's ground comes first, so that everything else stands on it.
void TForm1::CreateSeparators() {
  new TBoardGround(this);
  for (int n = 1; n <= 4; ++n) CreateBar(this, QStringLiteral("Panel%1").arg(n), kBoxLines[n - 1]);
  auto* splitter = new TSplitterBar(this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setGeometry(0, 0, 5, 425);
}

void TForm1::SetTabOrder() {
  QWidget* previous = findChild<QLineEdit*>(QStringLiteral("Edit1"));
  const auto append = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (int n = 2; n <= 81; ++n) append(findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)));
  append(Load);
  append(Start);
  append(ScrollBar1);
  append(Save);
}

}  // namespace nonagrid
