// Paces the drawing of the grid while a search shows boards faster than a screen can
// show them.
#pragma once

#include <QElapsedTimer>

namespace nonagrid {

// At full speed a search shows hundreds of thousands of boards a second, and passing each
// into the cells and repainting them would cost far more than the search itself, for
// pictures no screen ever shows. During a search, the window keeps the board of the moment
// to itself and passes it to the cells at most once a display frame, and whenever anything
// is to be painted or to read the cells; the window alone knows whether a search runs.
class TRepaintPacer {
 public:
  // The next board is due at once; call when a search starts.
  void Restart() { sincePassed_.invalidate(); }
  // Whether the cells are due the board of the moment: once a frame has passed since they
  // last took it, or at once after Restart.
  bool Due() const;
  // The cells have just taken the board of the moment.
  void Passed() { sincePassed_.start(); }

 private:
  QElapsedTimer sincePassed_;
};

}  // namespace nonagrid
