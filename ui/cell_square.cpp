#include "ui/cell_square.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include "ui/board_colours.h"
#include "ui/cell_edit.h"
#include "ui/grid_geometry.h"

namespace nonagrid {
namespace {

// The guess's corner mark, in the window's pixels along each side: a shape beside the red
// ink, for eyes and screens that do not tell red from black.
constexpr int kGuessCorner = 10;

QString DigitText(int digit) { return QString(QChar(u'0' + digit)); }

// The squares are uneven (32 to 43 pixels wide), and the marks are to look alike in all of
// them: one face for all, the one that fits the narrowest column and the lowest row.
QSize SmallestSquare() {
  QSize smallest(INT_MAX, INT_MAX);
  for (int i = 1; i <= 9; ++i) {
    smallest.setWidth(std::min(smallest.width(), CellSquare(i, 1).width()));
    smallest.setHeight(std::min(smallest.height(), CellSquare(1, i).height()));
  }
  return smallest;
}

// A square in device pixels: the whole pixels it covers at the scale.
QRect DeviceSquare(const QRect& square, qreal scale) {
  const QPoint topLeft(static_cast<int>(std::ceil(square.left() * scale)),
                       static_cast<int>(std::ceil(square.top() * scale)));
  const QPoint end(static_cast<int>(std::floor((square.right() + 1) * scale)),
                   static_cast<int>(std::floor((square.bottom() + 1) * scale)));
  return QRect(topLeft, end - QPoint(1, 1));
}

// A mark's place: a ninth of the square, in whole device pixels.
QSize PlaceIn(const QRect& deviceSquare) {
  return QSize(deviceSquare.width() / 3, deviceSquare.height() / 3);
}

// The marks' face at one screen scale: the largest whose digits keep a quarter of a place
// (at least 2 pixels) from the marks above and below, and 2 pixels from those beside, in
// the smallest square.
// Each digit is laid out once, as a static text: a search repaints hundreds of marks a frame.
struct TMarkFace {
  qreal scale = 0;
  QString family;
  QFont font;
  int height = 0;      // of the tallest digit's ink
  int ascent = 0;      // from a static text's top to its baseline
  QRect ink[10] = {};  // of each digit, from its origin on the baseline
  QStaticText digits[10];
};

TMarkFace MakeMarkFace(QFont font, qreal scale) {
  TMarkFace face;
  face.scale = scale;
  face.family = font.family();
  const QSize place = PlaceIn(DeviceSquare(QRect(QPoint(0, 0), SmallestSquare()), scale));
  const int roomHigh = place.height() - std::max(2, (place.height() + 2) / 4);
  const int roomWide = place.width() - 2;
  font.setWeight(QFont::DemiBold);
  font.setHintingPreference(QFont::PreferFullHinting);
  for (int size = place.height(); size > 4; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    face.height = 0;
    int widest = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      face.ink[digit] = metrics.tightBoundingRect(DigitText(digit));
      face.height = std::max(face.height, face.ink[digit].height());
      widest = std::max(widest, face.ink[digit].width());
    }
    if (face.height <= roomHigh && widest <= roomWide) break;
  }
  face.font = font;
  face.ascent = QFontMetrics(font).ascent();
  for (int digit = 1; digit <= 9; ++digit) {
    face.digits[digit].setText(DigitText(digit));
    face.digits[digit].setTextFormat(Qt::PlainText);
    face.digits[digit].prepare(QTransform(), font);
  }
  return face;
}

const TMarkFace& MarkFace(const QFont& font, qreal scale) {
  static TMarkFace face;
  if (face.scale != scale || face.family != font.family()) face = MakeMarkFace(font, scale);
  return face;
}

// Drawn in device pixels, so that every digit stands on whole pixels at any screen scale.
void PaintMarks(QPainter& painter, const QRect& square, const QFont& font, TDigitSet candidates) {
  const qreal scale = painter.device()->devicePixelRatioF();
  const TMarkFace& face = MarkFace(font, scale);
  const QRect device = DeviceSquare(square, scale);
  const QSize place = PlaceIn(device);
  const QPoint origin = device.topLeft() + QPoint((device.width() - 3 * place.width()) / 2,
                                                  (device.height() - 3 * place.height()) / 2);
  const int baseline = (place.height() - face.height + 1) / 2 + face.height;
  painter.save();
  painter.scale(1 / scale, 1 / scale);
  painter.setFont(face.font);
  painter.setPen(kMarkInk);
  for (int digit = 1; digit <= 9; ++digit) {
    if ((candidates & (1u << digit)) == 0) continue;
    const QRect& ink = face.ink[digit];
    const int left = origin.x() + (digit - 1) % 3 * place.width() +
                     (place.width() - ink.width() + 1) / 2 - ink.left();
    const int top = origin.y() + (digit - 1) / 3 * place.height();
    painter.drawStaticText(QPoint(left, top + baseline - face.ascent), face.digits[digit]);
  }
  painter.restore();
}

void PaintDeadEnd(QPainter& painter, const QRect& square) {
  painter.save();
  painter.setClipRect(square, Qt::IntersectClip);
  painter.fillRect(square, kDeadEndGround);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kDeadEndHatch, 1.5));
  for (int x = square.left() - square.height(); x < square.right(); x += 6) {
    painter.drawLine(QPointF(x, square.bottom() + 1), QPointF(x + square.height(), square.top()));
  }
  painter.restore();
}

void PaintGuessCorner(QPainter& painter, const QRect& square) {
  const QPointF corner = square.topLeft();
  const QPolygonF triangle = {corner, corner + QPointF(kGuessCorner, 0),
                              corner + QPointF(0, kGuessCorner)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGuessInk);
  painter.drawPolygon(triangle);
  painter.restore();
}

// A frame and a stroke across the top right corner: the broken rule shows without its red.
void PaintBroken(QPainter& painter, const QRect& square) {
  painter.save();
  painter.setPen(QPen(kBrokenRule, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(square).adjusted(1, 1, -1, -1));
  painter.drawLine(QPointF(square.right() - 8, square.top() + 1),
                   QPointF(square.right() - 1, square.top() + 8));
  painter.restore();
}

void PaintFocus(QPainter& painter, const QRect& square) {
  painter.save();
  painter.setPen(QPen(kFocusMark, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(square).adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace

void PaintCellSquare(QPainter& painter, const QRect& square, const TCellEdit& cell) {
  if (cell.ShowsDeadEnd()) {
    PaintDeadEnd(painter, square);
  } else {
    painter.fillRect(square, cell.ShowsGivenDigit() ? kGivenTint : kBoardGround);
    if (const TDigitSet shown = cell.ShownCandidates(); shown != 0)
      PaintMarks(painter, square, cell.font(), shown);
  }
  if (cell.ShowsGuess()) PaintGuessCorner(painter, square);
  if (cell.ShowsBroken()) PaintBroken(painter, square);
  if (cell.hasFocus()) PaintFocus(painter, square);
}

}  // namespace nonagrid
