#include "ui/splitter_bar.h"

#include <QPainter>
#include <QPalette>

namespace nonagrid {

TSplitterBar::TSplitterBar(QWidget* parent) : QWidget(parent) { setCursor(Qt::SplitHCursor); }

// Nothing is attached to the bar: a faint strip that shows its place without asking for a
// drag, and no grip.
void TSplitterBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor ground = palette().color(QPalette::Window);
  painter.fillRect(rect(), ground.darker(104));
  painter.fillRect(QRect(width() - 1, 0, 1, height()), ground.darker(112));
}

}  // namespace nonagrid
