// The paper under the grid: the board's ground, its thin cell lines and its outer frame,
// drawn behind the cells and the separator bars so that the 81 cells read as one board.
#pragma once

#include <QWidget>

namespace nonagrid {

class TBoardGround : public QWidget {
 public:
  // Covers the board around the cells; create it before them, so it stays behind them.
  explicit TBoardGround(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nonagrid
