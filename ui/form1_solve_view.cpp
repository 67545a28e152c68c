// The window as the search's view: drawing the boards, colouring guessed cells, pacing, and
// telling givens from the digits the search wrote.
#include <QEvent>
#include <QScrollBar>
#include <QString>

#include "ui/cell_edit.h"
#include "ui/form1.h"
#include "ui/search_pause.h"

namespace nonagrid {
namespace {

// A cell the search will show as it is: a digit, or whatever single character the user
// put there. Blank cells and longer texts are the search's to fill.
bool IsGiven(const QString& text) { return text.size() == 1 && text.front() != QLatin1Char(' '); }

}  // namespace

// A board costs a copy and one round of event handling; the cells take it (a QString compare
// a cell, a relayout and repaint of each that changes) only when it is to be seen.
// Everything the window does while a search runs happens inside the event handling here.
void TForm1::ShowBoard(const TBoard& board) {
  Picture.TakeBoard(board);
  const int slices = PauseSlices(ScrollBar1->value());
  if (slices > 0 || !searching_ || RepaintPacer.Due()) PassPicture();
  for (int slice = 0; slice < slices; ++slice) PauseHandlingEvents(kPauseSliceMs);
  HandlePendingEvents();
}

void TForm1::SetCellColor(int c, int r, TColor colour) {
  Picture.TakeColour(c, r, colour);
  if (!searching_) PassPicture();
}

void TForm1::PassPicture() {
  Picture.PassTo(Cells);
  RepaintPacer.Passed();
}

// The window paints whatever its cells hold, so they take the board of the moment first.
// Runs inside a search too, from its event handling (docs/design.md, "Repaint pacing").
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) PassPicture();
  return QWidget::event(event);
}

void TForm1::MarkGivens() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) Cell(c, r)->SetGiven(IsGiven(Cell(c, r)->text()));
  }
}

void TForm1::EndSearchLook() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      Cell(c, r)->SetGiven(true);
      Cell(c, r)->SetMarks({});
    }
  }
}

// While a search runs, whatever the user types is overwritten by its next board. Otherwise
// the red a search left on a cell would go on to mark a digit the user typed.
void TForm1::UserEdited(QLineEdit* cell) {
  if (searching_) return;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      if (Cell(c, r) == cell) SetCellColor(c, r, kBlack);
    }
  }
  EndSearchLook();
}

void TForm1::InkAllBlack() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) SetCellColor(c, r, kBlack);
  }
}

}  // namespace nonagrid
