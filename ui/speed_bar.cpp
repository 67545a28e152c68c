#include "ui/speed_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include "ui/board_colours.h"

namespace nonagrid {

TSpeedBar::TSpeedBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// Qt 6 inverts a horizontal scroll bar's controls so that the wheel scrolls the right way,
// and that turns Left and Right around as well; the wheel and the arrow buttons are right.
void TSpeedBar::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Right) {
      triggerAction(SliderSingleStepAdd);
      return;
    }
    if (event->key() == Qt::Key_Left) {
      triggerAction(SliderSingleStepSub);
      return;
    }
  }
  QScrollBar::keyPressEvent(event);
}

// The desktop's styles draw no focus mark on a scroll bar; a bar reached with Tab needs one.
void TSpeedBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(kFocusMark, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace nonagrid
