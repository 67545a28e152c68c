// The window as the search's view: drawing the boards, colouring guessed cells, pacing, and
// telling givens (bold) from the digits the search wrote (regular weight).
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>

#include "ui/form1.h"
#include "ui/search_pause.h"

namespace nonagrid {
namespace {

// A cell the search will show as it is: a digit, or whatever single character the user
// put there. Blank cells and longer texts are the search's to fill.
bool IsGiven(const QString& text) { return text.size() == 1 && text.front() != QLatin1Char(' '); }

// Setting a font relayouts and repaints the cell, so only a change of look sets one.
void SetGiven(QLineEdit* cell, bool given) {
  QFont font = cell->font();
  if (font.bold() == given) return;
  font.setWeight(given ? QFont::Bold : QFont::Normal);
  cell->setFont(font);
}

}  // namespace

// A board costs a copy and one round of event handling; the cells take it (a QString compare
// a cell, a relayout and repaint of each that changes) only when it is to be seen.
void TForm1::ShowBoard(const TBoard& board) {
  Picture.TakeBoard(board);
  const int slices = PauseSlices(ScrollBar1->value());
  if (slices > 0 || RepaintPacer.Due()) PassPicture();
  for (int slice = 0; slice < slices; ++slice) PauseHandlingEvents(kPauseSliceMs);
  HandlePendingEvents();
}

void TForm1::SetCellColor(int c, int r, TColor colour) {
  Picture.TakeColour(c, r, colour);
  if (!RepaintPacer.Pacing()) PassPicture();
}

void TForm1::PassPicture() {
  Picture.PassTo(Cells);
  RepaintPacer.Passed();
}

// The window paints whatever its cells hold, so they take the board of the moment first.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) PassPicture();
  return QWidget::event(event);
}

void TForm1::MarkGivens() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) SetGiven(Cell(c, r), IsGiven(Cell(c, r)->text()));
  }
}

void TForm1::MarkAllGiven() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) SetGiven(Cell(c, r), true);
  }
}

// While a search runs, whatever the user types is overwritten by its next board.
void TForm1::UserEdited() {
  if (!searching_) MarkAllGiven();
}

}  // namespace nonagrid
