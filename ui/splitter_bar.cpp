#include "ui/splitter_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace nonagrid {

TSplitterBar::TSplitterBar(QWidget* parent) : QWidget(parent) { setCursor(Qt::SplitHCursor); }

void TSplitterBar::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  option.state |= QStyle::State_Horizontal;
  QPainter painter(this);
  style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

}  // namespace nonagrid
