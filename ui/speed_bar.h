// The speed control: a horizontal scroll bar whose arrow keys move the handle the way they
// point, with a tick at every step of the pause, and which shows when the user has put the
// focus on it.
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
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The focus came from the keyboard, or the keyboard has been used since.
  bool keyboardFocus_ = false;
};

}  // namespace nonagrid
