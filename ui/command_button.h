// The window's command buttons: Load, Save and Start.
#pragma once

#include <QPushButton>

namespace nonagrid {

// A command button marks the focus plainly, as the cells do: a space typed there clicks it.
// Adds no meta-object: to Qt and to screen readers it is a QPushButton.
class TCommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nonagrid
