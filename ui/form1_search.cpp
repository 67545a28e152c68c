// The Start command and the window as the search's view: the boards it reports, the cells
// it guesses on, and the pause after each board.
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "engine/engine.h"
#include "ui/form1.h"
#include "ui/search_pause.h"
#include "ui/show_message.h"

namespace nonagrid {

// Between the boards of the search, ShowBoard handles window events, so every handler of
// the window can run inside Solve here (docs/design.md, "The view contract"). With the
// commands off, none of them can start anything that would change the grid under it.
void TForm1::StartClick() {
  // Start turns off under the focus, which then moves on to the speed bar as Tab would; the
  // bar marks only a focus the user gave it.
  if (Start->hasFocus()) ScrollBar1->setFocus(Qt::OtherFocusReason);
  EnableCommands(false);
  // Red is for this search's guesses only.
  board_->StartSearchLook();
  searching_ = true;
  board_->RestartPacing();
  const bool solved = Solve(BoardFromCellTexts(CellTexts()), *this);
  board_->ShowPicture();
  // Before the result is announced, whatever the readers' pace.
  board_->TellReaders();
  searching_ = false;
  ShowMessage(this,
              solved ? QStringLiteral("A solution found") : QStringLiteral("No solution found"));
  EnableCommands(true);
}

void TForm1::EnableCommands(bool enabled) {
  Start->setEnabled(enabled);
  Load->setEnabled(enabled);
  Save->setEnabled(enabled);
  CopyAction->setEnabled(enabled);
  PasteAction->setEnabled(enabled);
  ClearAction->setEnabled(enabled);
}

// A board costs a copy and one round of event handling; the cells take it (a QString compare
// a cell, a relayout and repaint of each that changes) only when it is to be seen.
// Everything the window does while a search runs happens inside the event handling here.
void TForm1::ShowBoard(const TBoard& board) {
  board_->TakeBoard(board);
  const int slices = PauseSlices(ScrollBar1->value());
  if (slices > 0 || !searching_ || board_->PictureDue()) board_->ShowPicture();
  for (int slice = 0; slice < slices; ++slice) PauseHandlingEvents(kPauseSliceMs);
  HandlePendingEvents();
}

void TForm1::SetCellColor(int c, int r, TColor colour) {
  board_->TakeColour(c, r, colour);
  if (!searching_) board_->ShowPicture();
}

// The window paints whatever its cells hold, so they take the board of the moment first.
// Runs inside a search too, from its event handling (docs/design.md, "Repaint pacing").
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) board_->ShowPicture();
  return QWidget::event(event);
}

// While a search runs, whatever the user types is overwritten by its next board.
void TForm1::UserEdited(TCellPlace place) {
  if (!searching_) board_->TakeEdit(place);
}

}  // namespace nonagrid
