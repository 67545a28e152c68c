// Bringing the window to the user's attention.
#pragma once

class QWidget;

namespace nonagrid {

// Shows window again if it was minimised, and raises it and gives it the keyboard, or the
// modal window open over it (a file dialog, a message) if there is one.
void BringForward(QWidget& window);

}  // namespace nonagrid
