// The speed control: a horizontal scroll bar whose arrow keys move the handle the way they
// point, and which shows when it has the focus.
#pragma once

#include <QScrollBar>

namespace nonagrid {

// Adds no signal, slot or property, so it carries no meta-object of its own: to Qt, to
// screen readers and to style sheets it is a QScrollBar.
class TSpeedBar : public QScrollBar {
 public:
  explicit TSpeedBar(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nonagrid
