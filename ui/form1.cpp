// Builds the window's controls at their fixed places and wires up their events.
#include "ui/form1.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "ui/search_pause.h"
#include "ui/splitter_bar.h"

namespace nonagrid {
namespace {

constexpr int kColumnLeft[9] = {23, 57, 89, 141, 174, 207, 258, 292, 325};
constexpr int kRowTop[9] = {24, 65, 105, 153, 194, 234, 281, 322, 362};
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 26;

// Large enough to read at a glance, small enough to fit a 24 x 26 cell with its frame.
// Bold is the look of a given, which is all a cell holds until a search writes into it.
QFont CellFont(QFont font) {
  font.setPixelSize(17);
  font.setWeight(QFont::Bold);
  return font;
}

// The search's black and red need a light ground, whatever the desktop's colours are.
QPalette CellPalette(QPalette palette) {
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  return palette;
}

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

QFrame* CreateBar(QWidget* parent, const char* name, const QRect& geometry) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setGeometry(geometry);
  bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bar->setLineWidth(1);
  bar->setBackgroundRole(QPalette::Mid);
  bar->setAutoFillBackground(true);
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
  CreateSeparators();
  CreateCells();
  CreateButtons();
  CreateSpeedControl();
  SetTabOrder();
  CreateFileDialogs();
}

void TForm1::CreateCells() {
  const QFont font = CellFont(this->font());
  const QPalette palette = CellPalette(this->palette());
  for (int n = 1; n <= 81; ++n) {
    const int c = (n - 1) % 9 + 1;
    const int r = (n - 1) / 9 + 1;
    auto* edit = new QLineEdit(QStringLiteral("X"), this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(n));
    edit->setGeometry(kColumnLeft[c - 1], kRowTop[r - 1], kCellWidth, kCellHeight);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(font);
    edit->setPalette(palette);
    edit->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(c));
    edit->setTextMargins(0, 0, 0, 0);
    // Every character must reach the key filter as a key press; an input method would
    // commit text past it.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &TForm1::UserEdited);
  }
}

void TForm1::CreateButtons() {
  const auto createButton = [this](const QString& caption, int top, const QString& description) {
    auto* button = new QPushButton(caption, this);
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

  ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(229, 400, 214, 10);
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setValue(20);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(1);
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  // Screen readers also read the tool tip, as the bar's description.
  ScrollBar1->setAccessibleName(QStringLiteral("Speed"));
  UpdateSpeedToolTip(ScrollBar1->value());
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::UpdateSpeedToolTip);
}

void TForm1::UpdateSpeedToolTip(int position) {
  ScrollBar1->setToolTip(
      QStringLiteral("Pause after each board: %1 ms").arg(PauseSlices(position) * kPauseSliceMs));
}

void TForm1::CreateSeparators() {
  CreateBar(this, "Panel1", QRect(124, 24, 6, 359));
  CreateBar(this, "Panel2", QRect(240, 23, 6, 360));
  CreateBar(this, "Panel3", QRect(23, 134, 326, 6));
  CreateBar(this, "Panel4", QRect(23, 264, 326, 6));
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
