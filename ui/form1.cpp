// Builds the window's controls at their fixed places and connects their events.
#include "ui/form1.h"

#include <algorithm>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "ui/command_button.h"
#include "ui/grid_board.h"
#include "ui/reader_tree.h"
#include "ui/search_pause.h"
#include "ui/speed_bar.h"
#include "ui/splitter_bar.h"

namespace nonagrid {
namespace {

// The label's box is fixed and small: a smaller size of the window's own face, where the
// caption does not fit, keeps it whole. The size is worked out from the face's metrics at
// its own size, which the window has loaded already, since every size tried would load the
// face afresh.
QFont FitFont(QFont font, const QString& text, const QSize& box) {
  const QFontMetrics metrics(font);
  const int size = QFontInfo(font).pixelSize();
  const int width = std::max(metrics.horizontalAdvance(text), 1);
  const int fitting =
      std::min({size, size * box.width() / width, size * box.height() / metrics.height()});
  if (fitting < size) font.setPixelSize(std::max(fitting, 6));
  return font;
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
  board_ = new TGridBoard(*this, Cells);
  connect(board_, &TGridBoard::Edited, this, &TForm1::UserEdited);
  CreateSplitter();
  CreateButtons();
  CreateSpeedControl();
  SetTabOrder();
  CreateGridCommands();
  CreateTimelineCommands();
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
  // The label names the bar for screen readers too; its caption has no mnemonic to give.
  label->setBuddy(ScrollBar1);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::UpdateSpeedToolTip);
}

void TForm1::UpdateSpeedToolTip(int position) {
  ScrollBar1->setToolTip(
      QStringLiteral("Pause after each board: %1 ms").arg(PauseSlices(position) * kPauseSliceMs));
}

void TForm1::CreateSplitter() {
  auto* splitter = new TSplitterBar(this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setGeometry(0, 0, 5, 425);
  HideFromReaders(*splitter);
}

// The cells come first, in the order the board made them; the buttons are made in another
// order than they are reached in.
void TForm1::SetTabOrder() {
  QWidget::setTabOrder(Load, Start);
  QWidget::setTabOrder(Start, ScrollBar1);
  QWidget::setTabOrder(ScrollBar1, Save);
}

}  // namespace nonagrid
