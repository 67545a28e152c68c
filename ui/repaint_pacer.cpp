#include "ui/repaint_pacer.h"

namespace nonagrid {
namespace {

// One frame of a 60 Hz screen.
constexpr qint64 kFrameMs = 16;

}  // namespace

void TRepaintPacer::Begin() {
  pacing_ = true;
  sincePassed_.invalidate();
}

bool TRepaintPacer::Due() const {
  return !pacing_ || !sincePassed_.isValid() || sincePassed_.elapsed() >= kFrameMs;
}

}  // namespace nonagrid
