// Paces the drawing of the grid while a search shows boards faster than a screen can
// show them.
#pragma once

#include <QElapsedTimer>

namespace nonagrid {

// At full speed a search shows hundreds of thousands of boards a second, and passing each
// into the cells and repainting them would cost far more than the search itself, for
// pictures no screen ever shows. While pacing, the window keeps the board of the moment to
// itself and passes it to the cells at most once a display frame, and whenever anything is
// to be painted or to read the cells.
class TRepaintPacer {
 public:
  // Pacing starts; call when a search starts.
  void Begin();
  // Pacing stops; call when the search has ended.
  void End() { pacing_ = false; }
  bool Pacing() const { return pacing_; }
  // Whether the cells are due the board of the moment: always when not pacing, otherwise
  // once a frame has passed since they last took it.
  bool Due() const;
  // The cells have just taken the board of the moment.
  void Passed() { sincePassed_.start(); }

 private:
  bool pacing_ = false;
  QElapsedTimer sincePassed_;
};

}  // namespace nonagrid
