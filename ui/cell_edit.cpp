#include "ui/cell_edit.h"

#include <QChar>
#include <QFont>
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

// Nine marks share the cell, a third of it each way: the largest face that stays apart.
QFont MarkFont(QFont font) {
  font.setPixelSize(9);
  font.setWeight(QFont::DemiBold);
  return font;
}

// Each mark gets a whole-pixel third of the cell, so that the marks of a row line up.
void PaintMarks(QPainter& painter, const QRect& area, TDigitSet candidates, const QFont& font) {
  const auto third = [](int length, int i) { return (length * i + 1) / 3; };
  painter.setFont(font);
  painter.setPen(kMarkInk);
  for (int digit = 1; digit <= 9; ++digit) {
    if ((candidates & (1u << digit)) == 0) continue;
    const int column = (digit - 1) % 3;
    const int row = (digit - 1) / 3;
    const QRect place(
        QPoint(area.left() + third(area.width(), column), area.top() + third(area.height(), row)),
        QPoint(area.left() + third(area.width(), column + 1) - 1,
               area.top() + third(area.height(), row + 1) - 1));
    painter.drawText(place, Qt::AlignCenter, QString(QChar(u'0' + digit)));
  }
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
    PaintMarks(painter, rect(), shown, MarkFont(font()));
  }
  if (hasFocus()) PaintFocus(painter, rect());
}

}  // namespace nonagrid
