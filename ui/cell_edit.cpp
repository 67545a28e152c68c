#include "ui/cell_edit.h"

#include <algorithm>

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRectF>
#include <QString>

#include "ui/board_colours.h"

namespace nonagrid {
namespace {

// Large enough to read at a glance, small enough to fit the cell. Bold is the look of a
// given, which is all a cell holds until a search writes into it.
QFont CellFont(QFont font) {
  font.setPixelSize(17);
  font.setWeight(QFont::Bold);
  return font;
}

// The search's black and red need the board's light ground, whatever the desktop's colours.
QPalette CellPalette(QPalette palette) {
  palette.setColor(QPalette::Base, kBoardGround);
  palette.setColor(QPalette::Text, Qt::black);
  return palette;
}

// The pencil marks' layout for a cell of a given size in device pixels: a 3 x 3 grid of
// whole-pixel places of one size, centred in the cell, and the largest face whose digits
// keep a quarter of a place (at least 2 pixels) from their neighbours every way. Only the
// size decides it, and every cell is of one size: it is worked out once per screen scale.
struct TMarkLayout {
  QSize deviceSize;
  QSize place;
  QPoint origin;
  QFont font;
  int baseline = 0;      // from a place's top
  int advance[10] = {};  // of each digit
};

int Gap(int length) { return std::max(2, (length + 2) / 4); }

TMarkLayout MakeMarkLayout(QFont font, const QSize& deviceSize) {
  TMarkLayout layout;
  layout.deviceSize = deviceSize;
  layout.place = QSize(deviceSize.width() / 3, deviceSize.height() / 3);
  layout.origin = QPoint((deviceSize.width() - 3 * layout.place.width()) / 2,
                         (deviceSize.height() - 3 * layout.place.height()) / 2);
  font.setWeight(QFont::DemiBold);
  font.setHintingPreference(QFont::PreferFullHinting);
  const int roomHigh = layout.place.height() - Gap(layout.place.height());
  const int roomWide = layout.place.width() - Gap(layout.place.width());
  int height = 0;
  for (int size = layout.place.height(); size > 4; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    height = 0;
    int widest = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const QString text(QChar(u'0' + digit));
      height = std::max(height, metrics.tightBoundingRect(text).height());
      widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    if (height <= roomHigh && widest <= roomWide) break;
  }
  const QFontMetrics metrics(font);
  for (int digit = 1; digit <= 9; ++digit) {
    layout.advance[digit] = metrics.horizontalAdvance(QString(QChar(u'0' + digit)));
  }
  layout.font = font;
  layout.baseline = (layout.place.height() - height + 1) / 2 + height;
  return layout;
}

const TMarkLayout& MarkLayout(const QFont& font, const QSize& deviceSize) {
  static TMarkLayout layout;
  if (layout.deviceSize != deviceSize || layout.font.family() != font.family()) {
    layout = MakeMarkLayout(font, deviceSize);
  }
  return layout;
}

// Drawn in device pixels, so that every digit stands on a whole pixel at any screen scale.
void PaintMarks(QPainter& painter, const QWidget& cell, TDigitSet candidates) {
  const qreal scale = cell.devicePixelRatioF();
  const QSize deviceSize(qRound(cell.width() * scale), qRound(cell.height() * scale));
  const TMarkLayout& layout = MarkLayout(cell.font(), deviceSize);
  painter.save();
  painter.scale(1 / scale, 1 / scale);
  painter.setFont(layout.font);
  painter.setPen(kMarkInk);
  for (int digit = 1; digit <= 9; ++digit) {
    if ((candidates & (1u << digit)) == 0) continue;
    const int column = (digit - 1) % 3;
    const int row = (digit - 1) / 3;
    const int left = layout.origin.x() + column * layout.place.width() +
                     (layout.place.width() - layout.advance[digit] + 1) / 2;
    const int baseline = layout.origin.y() + row * layout.place.height() + layout.baseline;
    painter.drawText(QPoint(left, baseline), QString(QChar(u'0' + digit)));
  }
  painter.restore();
}

void PaintDeadEnd(QPainter& painter, const QRect& area) {
  painter.fillRect(area, kDeadEndGround);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kDeadEndHatch, 1.5));
  for (int x = area.left() - area.height(); x < area.right(); x += 6) {
    painter.drawLine(QPointF(x, area.bottom() + 1), QPointF(x + area.height(), area.top()));
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintFocus(QPainter& painter, const QRect& area) {
  painter.setPen(QPen(kFocusMark, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
}

void PaintBroken(QPainter& painter, const QRect& area) {
  painter.setPen(QPen(kBrokenRule, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
  painter.drawLine(QPointF(area.right() - 8, area.top() + 1),
                   QPointF(area.right() - 1, area.top() + 8));
}

}  // namespace

TCellEdit::TCellEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setFont(CellFont(font()));
  setPalette(CellPalette(palette()));
  setAutoFillBackground(true);
  setAlignment(Qt::AlignCenter);
  setTextMargins(0, 0, 0, 0);
  // Every character must reach the key filter as a key press; an input method or a drop
  // would put text past it. A file dropped on a cell goes to the window, which loads it.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(false);
}

void TCellEdit::SetGiven(bool given) {
  if (given_ == given) return;
  given_ = given;
  QFont changed = font();
  changed.setWeight(given ? QFont::Bold : QFont::Normal);
  setFont(changed);
}

void TCellEdit::SetMarks(const TCellMarks& marks) {
  if (marks_ == marks) return;
  marks_ = marks;
  if (ShowsBlank()) update();
}

void TCellEdit::SetBroken(bool broken) {
  if (broken_ == broken) return;
  broken_ = broken;
  update();
}

TDigitSet TCellEdit::ShownCandidates() const { return ShowsBlank() ? marks_.candidates : 0; }

bool TCellEdit::ShowsDeadEnd() const { return text().isEmpty() || (ShowsBlank() && marks_.dead); }

bool TCellEdit::ShowsBlank() const { return text() == QLatin1String(" "); }

bool TCellEdit::ShowsGivenDigit() const { return given_ && text().size() == 1 && !ShowsBlank(); }

void TCellEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  if (ShowsGivenDigit()) {
    // Multiplied, the tint leaves the ink as it is and tints only the white around it.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(rect(), kGivenTint);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  if (ShowsDeadEnd()) {
    PaintDeadEnd(painter, rect());
  } else if (const TDigitSet shown = ShownCandidates(); shown != 0) {
    PaintMarks(painter, *this, shown);
  }
  if (broken_) PaintBroken(painter, rect());
  if (hasFocus()) PaintFocus(painter, rect());
}

}  // namespace nonagrid
