#include "ui/board_ground.h"

#include <QPainter>
#include <QPen>

#include "ui/board_colours.h"
#include "ui/grid_geometry.h"

namespace nonagrid {
namespace {

constexpr int kFrameWidth = kBoxLineWidth;

// Each cell's square reaches halfway to its neighbours; the outer ones reach as far out
// as they do in.
int LineBetween(int firstEnd, int secondStart) { return (firstEnd + secondStart) / 2; }

QRect BoardRect() {
  const int left = kColumnLeft[0] - (kColumnLeft[1] - kColumnLeft[0] - kCellWidth) / 2;
  const int right =
      kColumnLeft[8] + kCellWidth + (kColumnLeft[8] - kColumnLeft[7] - kCellWidth) / 2;
  const int top = kRowTop[0] - (kRowTop[1] - kRowTop[0] - kCellHeight) / 2;
  const int bottom = kRowTop[8] + kCellHeight + (kRowTop[8] - kRowTop[7] - kCellHeight) / 2;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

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
  for (const int i : {0, 1, 3, 4, 6, 7}) {
    const int x = LineBetween(kColumnLeft[i] + kCellWidth, kColumnLeft[i + 1]);
    painter.drawLine(x, board.top(), x, board.bottom());
    const int y = LineBetween(kRowTop[i] + kCellHeight, kRowTop[i + 1]);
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

}  // namespace nonagrid
