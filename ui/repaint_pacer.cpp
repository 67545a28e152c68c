#include "ui/repaint_pacer.h"

namespace nonagrid {
namespace {

// One frame of a 60 Hz screen.
constexpr qint64 kFrameMs = 16;

}  // namespace

bool TRepaintPacer::Due() const {
  return !sincePassed_.isValid() || sincePassed_.elapsed() >= kFrameMs;
}

}  // namespace nonagrid
