// The paper under the grid: each cell's square as the cell shows (ui/cell_square.h), the
// thin cell lines and the outer frame, drawn behind the cells and with the separator bars,
// so that the 81 cells read as one board.
#pragma once

#include <QFrame>
#include <QWidget>

#include "ui/cell_edit.h"

class QPainter;
class QRegion;

namespace nonagrid {

// Paints what part (the ground or a separator bar, a child of the window) shows of the board
// within dirty (in part's coordinates): its cells' squares, cell lines, box lines and frame.
// The separator bars paint their part with it, so that the lines and squares run through
// them unbroken. Cells not bound yet (null) show as plain ground.
void PaintBoard(QPainter& painter, const QWidget& part, const QRegion& dirty,
                const TCellEdits& cells);

class TBoardGround : public QWidget {
 public:
  // Covers the board around the cells; create it before them, so it stays behind them.
  // The cells are read at every paint.
  TBoardGround(QWidget* parent, const TCellEdits& cells);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TCellEdits& cells_;
};

// A separator bar is the gap between two rows or columns of boxes, with its box line down
// the middle. Adds no meta-object: to Qt it is a QFrame.
class TSeparatorBar : public QFrame {
 public:
  TSeparatorBar(QWidget* parent, const QString& name, const QRect& geometry,
                const TCellEdits& cells);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TCellEdits& cells_;
};

}  // namespace nonagrid
