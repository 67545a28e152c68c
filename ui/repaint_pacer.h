// Paces the repainting of the grid while a search shows boards faster than a screen can
// show them.
#pragma once

#include <vector>

#include <QElapsedTimer>

class QWidget;

namespace nonagrid {

// At full speed a search shows thousands of boards a second, and repainting the changed
// cells of each would cost far more than the search itself, for pictures no screen ever
// shows. While pacing, a held cell takes its new text at once but is repainted only when
// the pacer releases it, at most one display frame later, showing whatever it holds then.
class TRepaintPacer {
 public:
  // Pacing starts; call when a search starts.
  void Begin();
  // Releases every held cell and stops pacing; call when the search has ended.
  void End();
  // Call before changing what cell shows; cell must outlive the next Release. Does
  // nothing when not pacing.
  void Hold(QWidget* cell);
  // Releases the held cells if a frame has passed since the last release.
  void ReleaseIfDue();
  // Lets every held cell repaint at the next round of event handling.
  void Release();

 private:
  bool pacing_ = false;
  std::vector<QWidget*> held_;
  QElapsedTimer sinceRelease_;
};

}  // namespace nonagrid
