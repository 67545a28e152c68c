#include "ui/repaint_pacer.h"

#include <QWidget>

namespace nonagrid {
namespace {

// One frame of a 60 Hz screen.
constexpr qint64 kFrameMs = 16;

}  // namespace

void TRepaintPacer::Begin() {
  pacing_ = true;
  sinceRelease_.invalidate();
}

void TRepaintPacer::End() {
  Release();
  pacing_ = false;
}

void TRepaintPacer::Hold(QWidget* cell) {
  if (!pacing_ || !cell->updatesEnabled()) return;
  // With updates off the cell ignores repaint requests; turning them on again requests
  // one repaint of the whole cell.
  cell->setUpdatesEnabled(false);
  held_.push_back(cell);
}

void TRepaintPacer::ReleaseIfDue() {
  if (!sinceRelease_.isValid() || sinceRelease_.elapsed() >= kFrameMs) Release();
}

void TRepaintPacer::Release() {
  for (QWidget* cell : held_) cell->setUpdatesEnabled(true);
  held_.clear();
  sinceRelease_.start();
}

}  // namespace nonagrid
