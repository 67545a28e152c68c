#include "ui/speed_bar.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/board_colours.h"

namespace nonagrid {
namespace {

// One tick wherever the pause after a board changes: every tenth position.
constexpr int kTickEvery = 10;

}  // namespace

TSpeedBar::TSpeedBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// Qt 6 inverts a horizontal scroll bar's controls so that the wheel scrolls the right way,
// and that turns Left and Right around as well; the wheel and the arrow buttons are right.
void TSpeedBar::keyPressEvent(QKeyEvent* event) {
  keyboardFocus_ = true;
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Right) {
      triggerAction(SliderSingleStepAdd);
      update();
      return;
    }
    if (event->key() == Qt::Key_Left) {
      triggerAction(SliderSingleStepSub);
      update();
      return;
    }
  }
  QScrollBar::keyPressEvent(event);
  update();
}

namespace {

// The window, or a menu over it, gave the focus back or took it away for a while: the bar
// still has it as it had.
bool ComesBack(const QFocusEvent& event) {
  return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

// The focus reaches the bar from the keyboard, or by itself when Start, before it in the tab
// order, turns off: only the first is the user's doing, and only it gets the mark at once.
void TSpeedBar::focusInEvent(QFocusEvent* event) {
  if (!ComesBack(*event)) {
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
  }
  QScrollBar::focusInEvent(event);
}

void TSpeedBar::focusOutEvent(QFocusEvent* event) {
  if (!ComesBack(*event)) keyboardFocus_ = false;
  QScrollBar::focusOutEvent(event);
}

// The style draws the arrows; the bar itself is a groove with a tick at every tenth
// position and a handle in the focus colour, which no desktop's colours can hide.
void TSpeedBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine;
  style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);

  const QRect groove =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
  const QRect handle =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  painter.fillRect(groove, palette().color(QPalette::Window));
  const int middle = groove.center().y();
  painter.fillRect(QRect(groove.left(), middle, groove.width(), 1), kSpeedTrack);
  const int travel = groove.width() - handle.width();
  for (int position = minimum(); position <= maximum(); position += kTickEvery) {
    const int x = groove.left() + handle.width() / 2 +
                  travel * (position - minimum()) / std::max(1, maximum() - minimum());
    painter.fillRect(QRect(x, groove.top() + 1, 1, groove.height() - 2), kSpeedTrack);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(isEnabled() ? kFocusMark : palette().color(QPalette::Mid));
  painter.drawRoundedRect(QRectF(handle).adjusted(0, 0.5, 0, -0.5), 2, 2);
  if (hasFocus() && keyboardFocus_) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kFocusMark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace nonagrid
