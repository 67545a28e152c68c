#include "ui/board_ground.h"

#include <QPainter>
#include <QPen>

#include "ui/board_colours.h"
#include "ui/grid_geometry.h"

namespace nonagrid {

TBoardGround::TBoardGround(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BoardGround"));
  setGeometry(BoardRect().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardGround::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBoard(painter, geometry());
}

void PaintBoard(QPainter& painter, const QRect& area) {
  painter.save();
  painter.translate(-area.topLeft());
  painter.setClipRect(area);
  const QRect board = BoardRect();
  painter.fillRect(board.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth), kBoxLine);
  painter.fillRect(board, kBoardGround);
  painter.setPen(QPen(kCellLine, 1));
  for (const int i : {1, 2, 4, 5, 7, 8}) {
    const int x = ColumnLineAfter(i).first;
    painter.drawLine(x, board.top(), x, board.bottom());
    const int y = RowLineAfter(i).first;
    painter.drawLine(board.left(), y, board.right(), y);
  }
  // The separator bars stop short of the board's edges; their lines run on to the frame.
  for (const QRect& bar : kBoxLines) {
    const QRect stroke = BoxLineStroke(bar);
    painter.fillRect(stroke.width() < stroke.height()
                         ? QRect(stroke.left(), board.top(), stroke.width(), board.height())
                         : QRect(board.left(), stroke.top(), board.width(), stroke.height()),
                     kBoxLine);
  }
  painter.restore();
}

TSeparatorBar::TSeparatorBar(QWidget* parent, const QString& name, const QRect& geometry)
    : QFrame(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setFrameStyle(QFrame::NoFrame);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSeparatorBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBoard(painter, geometry());
}

}  // namespace nonagrid
