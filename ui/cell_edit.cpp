#include "ui/cell_edit.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPalette>

#include "ui/board_colours.h"
#include "ui/cell_square.h"

namespace nonagrid {
namespace {

// Large enough to read at a glance, small enough to fit the cell. Bold is the look of a
// given, which is all a cell holds until a search writes into it.
QFont CellFont(QFont font) {
  font.setPixelSize(17);
  font.setWeight(QFont::Bold);
  return font;
}

// The edit's ground is its part of the cell's square, which it paints itself before the
// style draws the text; the search's black and red need that light square, whatever the
// desktop's colours.
QPalette CellPalette(QPalette palette) {
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, Qt::black);
  return palette;
}

}  // namespace

TCellEdit::TCellEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setFont(CellFont(font()));
  setPalette(CellPalette(palette()));
  setAlignment(Qt::AlignCenter);
  setTextMargins(0, 0, 0, 0);
  // Every character must reach the key filter as a key press; an input method or a drop
  // would put text past it. A file dropped on a cell goes to the window, which loads it.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, this, [this] { UpdateSquare(); });
}

void TCellEdit::SetSquare(QWidget& ground, const QRect& square) {
  ground_ = &ground;
  square_ = square;
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCellEdit::SetGiven(bool given) {
  if (given_ == given) return;
  given_ = given;
  QFont changed = font();
  changed.setWeight(given ? QFont::Bold : QFont::Normal);
  setFont(changed);
  UpdateSquare();
}

void TCellEdit::SetMarks(const TCellMarks& marks) {
  if (marks_ == marks) return;
  marks_ = marks;
  if (ShowsBlank()) UpdateSquare();
}

void TCellEdit::SetBroken(bool broken) {
  if (broken_ == broken) return;
  broken_ = broken;
  UpdateSquare();
}

TDigitSet TCellEdit::ShownCandidates() const { return ShowsBlank() ? marks_.candidates : 0; }

bool TCellEdit::ShowsDeadEnd() const { return text().isEmpty() || (ShowsBlank() && marks_.dead); }

bool TCellEdit::ShowsBlank() const { return text() == QLatin1String(" "); }

bool TCellEdit::ShowsGivenDigit() const { return given_ && text().size() == 1 && !ShowsBlank(); }

bool TCellEdit::ShowsGuess() const {
  return text().size() == 1 && !ShowsBlank() && palette().color(QPalette::Text) == kGuessInk;
}

// In the parent's coordinates, as the ground paints the rest of the square, so that the two
// parts meet pixel for pixel at any screen scale.
void TCellEdit::paintEvent(QPaintEvent* event) {
  if (ground_ != nullptr) {
    QPainter painter(this);
    painter.translate(-pos());
    PaintCellSquare(painter, square_, *this);
  }
  QLineEdit::paintEvent(event);
}

// The ink decides the guess's corner mark.
void TCellEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) UpdateSquare();
  QLineEdit::changeEvent(event);
}

// The focus frame runs round the square.
void TCellEdit::focusInEvent(QFocusEvent* event) {
  UpdateSquare();
  QLineEdit::focusInEvent(event);
}

void TCellEdit::focusOutEvent(QFocusEvent* event) {
  UpdateSquare();
  QLineEdit::focusOutEvent(event);
}

// Qt leaves out of the ground's repaint what the opaque edit covers.
void TCellEdit::UpdateSquare() {
  update();
  if (ground_ != nullptr) ground_->update(square_.translated(-ground_->pos()));
}

}  // namespace nonagrid
