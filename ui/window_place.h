// Where the window stands on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace nonagrid {

// Where a window whose frame is frame large should stand, its frame's top left corner, in
// the available area of a screen (without panels and task bars): at wanted when the whole
// frame fits there, otherwise moved the least distance that makes it whole. A frame larger
// than the area keeps its top left corner, title bar and menu on the screen. All in the
// same logical pixels, so this holds at any scaling.
QPoint WindowPlace(const QRect& available, const QSize& frame, const QPoint& wanted);

}  // namespace nonagrid
