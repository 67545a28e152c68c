// A thin bar drawn as a splitter handle. Nothing is attached to it, so dragging it moves
// nothing.
#pragma once

#include <QWidget>

namespace nonagrid {

class TSplitterBar : public QWidget {
  Q_OBJECT

 public:
  explicit TSplitterBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nonagrid
