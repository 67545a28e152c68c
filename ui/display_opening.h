// Opening the display the window is to appear on.
#pragma once

#include <QtMessageHandler>

namespace nonagrid {

// While alive, a display that cannot be opened ends the process with status 1 and one line
// on standard error that names it, where Qt would abort with a page of advice about
// reinstalling. Qt's other messages meanwhile are held and passed on once it goes.
class TDisplayOpening {
 public:
  TDisplayOpening(int argc, char** argv);
  ~TDisplayOpening();
  TDisplayOpening(const TDisplayOpening&) = delete;
  TDisplayOpening& operator=(const TDisplayOpening&) = delete;

 private:
  QtMessageHandler previous_;  // Qt's own when none was installed
};

}  // namespace nonagrid
