#include "ui/board_ground.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include "ui/board_colours.h"
#include "ui/cell_square.h"
#include "ui/grid_geometry.h"

namespace nonagrid {
namespace {

void PaintSquares(QPainter& painter, const QRegion& area, const TCellEdits& cells) {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const TCellEdit* cell = cells[c - 1][r - 1];
      const QRect square = CellSquare(c, r);
      if (!area.intersects(square)) continue;
      if (cell != nullptr) {
        PaintCellSquare(painter, square, *cell);
      } else {
        painter.fillRect(square, kBoardGround);
      }
    }
  }
}

void PaintFrame(QPainter& painter, const QRect& board) {
  const QRect outer = board.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kFrameWidth), kBoxLine);
  painter.fillRect(QRect(outer.left(), board.bottom() + 1, outer.width(), kFrameWidth), kBoxLine);
  painter.fillRect(QRect(outer.left(), board.top(), kFrameWidth, board.height()), kBoxLine);
  painter.fillRect(QRect(board.right() + 1, board.top(), kFrameWidth, board.height()), kBoxLine);
}

void PaintLines(QPainter& painter, const QRect& board) {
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
}

}  // namespace

TBoardGround::TBoardGround(QWidget* parent, const TCellEdits& cells)
    : QWidget(parent), cells_(cells) {
  setObjectName(QStringLiteral("BoardGround"));
  setGeometry(BoardRect().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the squares asked for are painted: a search changes a few cells a frame.
void TBoardGround::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintBoard(painter, *this, event->region(), cells_);
}

// Qt has clipped the painter to the dirty region already.
void PaintBoard(QPainter& painter, const QWidget& part, const QRegion& dirty,
                const TCellEdits& cells) {
  painter.save();
  painter.translate(-part.pos());
  const QRegion area = dirty.translated(part.pos());
  const QRect board = BoardRect();
  // The squares and the lines between them cover the board inside its frame.
  PaintFrame(painter, board);
  PaintSquares(painter, area, cells);
  PaintLines(painter, board);
  painter.restore();
}

// Not opaque to Qt, though it paints all it covers: cells repaint their squares through the
// ground, and Qt leaves what an opaque sibling covers out of the ground's repaint, along
// with the sibling.
TSeparatorBar::TSeparatorBar(QWidget* parent, const QString& name, const QRect& geometry,
                             const TCellEdits& cells)
    : QFrame(parent), cells_(cells) {
  setObjectName(name);
  setGeometry(geometry);
  setFrameStyle(QFrame::NoFrame);
}

void TSeparatorBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintBoard(painter, *this, event->region(), cells_);
}

}  // namespace nonagrid
