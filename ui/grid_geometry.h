// Where the grid's cells, lines and box lines stand in the window, in pixels of its client
// area.
#pragma once

#include <QPoint>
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
// The board's outer frame, drawn outside BoardRect.
inline constexpr int kFrameWidth = kBoxLineWidth;

constexpr QRect BoxLineStroke(const QRect& bar) {
  return bar.width() < bar.height()
             ? QRect(bar.left() + (bar.width() - kBoxLineWidth) / 2, bar.top(), kBoxLineWidth,
                     bar.height())
             : QRect(bar.left(), bar.top() + (bar.height() - kBoxLineWidth) / 2, bar.width(),
                     kBoxLineWidth);
}

// The edit of the cell in column c and row r (both 1..9).
constexpr QRect CellRect(int c, int r) {
  return QRect(kColumnLeft[c - 1], kRowTop[r - 1], kCellWidth, kCellHeight);
}

// The board's ground inside its frame: each outer cell reaches as far out as it reaches in.
constexpr QRect BoardRect() {
  const int left = kColumnLeft[0] - (kColumnLeft[1] - kColumnLeft[0] - kCellWidth) / 2;
  const int right =
      kColumnLeft[8] + kCellWidth + (kColumnLeft[8] - kColumnLeft[7] - kCellWidth) / 2;
  const int top = kRowTop[0] - (kRowTop[1] - kRowTop[0] - kCellHeight) / 2;
  const int bottom = kRowTop[8] + kCellHeight + (kRowTop[8] - kRowTop[7] - kCellHeight) / 2;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The first and last pixel a line between two columns or two rows covers.
struct TLineSpan {
  int first = 0;
  int last = 0;
};

// The line after column i (1..8): the stroke of a box line down the middle of its separator
// bar, or a cell line of one pixel halfway across the gap.
constexpr TLineSpan ColumnLineAfter(int i) {
  if (i == 3 || i == 6) {
    const QRect stroke = BoxLineStroke(kBoxLines[i / 3 - 1]);
    return {stroke.left(), stroke.right()};
  }
  const int x = (kColumnLeft[i - 1] + kCellWidth + kColumnLeft[i]) / 2;
  return {x, x};
}

// The line after row i (1..8), as ColumnLineAfter.
constexpr TLineSpan RowLineAfter(int i) {
  if (i == 3 || i == 6) {
    const QRect stroke = BoxLineStroke(kBoxLines[i / 3 + 1]);
    return {stroke.top(), stroke.bottom()};
  }
  const int y = (kRowTop[i - 1] + kCellHeight + kRowTop[i]) / 2;
  return {y, y};
}

// The cell's whole square between the lines around it, its edit and the ground about it.
constexpr QRect CellSquare(int c, int r) {
  const QRect board = BoardRect();
  const int left = c == 1 ? board.left() : ColumnLineAfter(c - 1).last + 1;
  const int right = c == 9 ? board.right() : ColumnLineAfter(c).first - 1;
  const int top = r == 1 ? board.top() : RowLineAfter(r - 1).last + 1;
  const int bottom = r == 9 ? board.bottom() : RowLineAfter(r).first - 1;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace nonagrid
