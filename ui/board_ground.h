// The paper under the grid: the board's ground, its thin cell lines and its outer frame,
// drawn behind the cells and the separator bars so that the 81 cells read as one board.
#pragma once

#include <QFrame>
#include <QWidget>

class QPainter;

namespace nonagrid {

// Paints the part area (in the window's coordinates) of the board: its ground, cell lines,
// box lines and frame. The separator bars paint their part with it, so that the lines run
// through them unbroken.
void PaintBoard(QPainter& painter, const QRect& area);

class TBoardGround : public QWidget {
 public:
  // Covers the board around the cells; create it before them, so it stays behind them.
  explicit TBoardGround(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A separator bar is the gap between two rows or columns of boxes, with its box line down
// the middle. Adds no meta-object: to Qt it is a QFrame.
class TSeparatorBar : public QFrame {
 public:
  TSeparatorBar(QWidget* parent, const QString& name, const QRect& geometry);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nonagrid
