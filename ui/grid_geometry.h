// Where the grid's cells and box lines stand in the window, in pixels of its client area.
#pragma once

#include <QRect>

namespace nonagrid {

inline constexpr int kColumnLeft[9] = {23, 57, 89, 141, 174, 207, 258, 292, 325};
inline constexpr int kRowTop[9] = {24, 65, 105, 153, 194, 234, 281, 322, 362};
inline constexpr int kCellWidth = 24;
inline constexpr int kCellHeight = 26;

// The separator bars between columns 3 and 4, 6 and 7, and rows 3 and 4, 6 and 7.
inline constexpr QRect kBoxLines[4] = {QRect(124, 24, 6, 359), QRect(240, 23, 6, 360),
                                       QRect(23, 134, 326, 6), QRect(23, 264, 326, 6)};

// The line drawn down the middle of a separator bar: the bars' gap sets the boxes apart, and
// a thin line in it is enough to draw them.
inline constexpr int kBoxLineWidth = 2;

constexpr QRect BoxLineStroke(const QRect& bar) {
  return bar.width() < bar.height()
             ? QRect(bar.left() + (bar.width() - kBoxLineWidth) / 2, bar.top(), kBoxLineWidth,
                     bar.height())
             : QRect(bar.left(), bar.top() + (bar.height() - kBoxLineWidth) / 2, bar.width(),
                     kBoxLineWidth);
}

constexpr QRect CellRect(int c, int r) {
  return QRect(kColumnLeft[c - 1], kRowTop[r - 1], kCellWidth, kCellHeight);
}

}  // namespace nonagrid
