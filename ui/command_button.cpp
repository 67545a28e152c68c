/*
 * Paints the stock button first, so that the focus outline lands on top of it.
 */
#include "ui/command_button.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include "ui/board_colours.h"

namespace nonagrid {

void TCommandButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFocusMark, 2));
  painter.setBrush(Qt::NoBrush);
  // Inset by 2, the 2-wide stroke spans 1 to 3 from each edge, so nothing clips it.
  painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 2, 2);
}

}  // namespace nonagrid
