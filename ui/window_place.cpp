#include "ui/window_place.h"

#include <algorithm>

namespace nonagrid {
namespace {

// The nearest start to wanted at which length fits in [low, low + room).
int Fit(int wanted, int low, int room, int length) {
  return std::max(low, std::min(wanted, low + room - length));
}

}  // namespace

QPoint WindowPlace(const QRect& available, const QSize& frame, const QPoint& wanted) {
  return {Fit(wanted.x(), available.left(), available.width(), frame.width()),
          Fit(wanted.y(), available.top(), available.height(), frame.height())};
}

}  // namespace nonagrid
