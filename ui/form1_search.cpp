// The Start command and the window as the search's view: the boards it reports, the cells
// it guesses on, and the pause after each board.
#include <memory>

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
  EndTimeline();
  // Red is for this search's guesses only.
  board_->StartSearchLook();
  const TBoard start = BoardFromCellTexts(CellTexts());
  history_ = std::make_unique<TSearchHistory>(start);
  searching_ = true;
  UpdateTimelineCommands();
  board_->RestartPacing();
  const bool solved = Solve(start, *this);
  board_->ShowPicture();
  searching_ = false;
  paused_ = false;
  stepOnce_ = false;
  viewed_ = history_->Steps();
  if (!solved) MarkBrokenGivens();
  UpdateTimelineCommands();
  // Before the result is announced, whatever the readers' pace.
  board_->TellReaders();
  ShowMessage(this,
              solved ? QStringLiteral("A solution found") : QStringLiteral("No solution found"));
  EnableCommands(true);
}

void TForm1::EnableCommands(bool enabled) {
  Start->setEnabled(enabled);
  Load->setEnabled(enabled);
  Save->setEnabled(enabled);
  PasteAction->setEnabled(enabled);
  ClearAction->setEnabled(enabled);
  NewPuzzleAction->setEnabled(enabled && !maker_->Busy());
}

// A board costs a copy and one round of event handling; the cells take it (a QString compare
// a cell, a relayout and repaint of each that changes) only when it is to be seen.
// Everything the window does while a search runs happens inside the event handling here.
void TForm1::ShowBoard(const TBoard& board) {
  if (searching_) {
    history_->Shown(board);
    viewed_ = history_->Steps();
  }
  board_->TakeBoard(board);
  const int slices = PauseSlices(ScrollBar1->value());
  if (slices > 0 || !searching_ || paused_ || board_->PictureDue()) board_->ShowPicture();
  for (int slice = 0; slice < slices && !paused_; ++slice) PauseHandlingEvents(kPauseSliceMs);
  HandlePendingEvents();
  WaitWhilePaused();
}

void TForm1::SetCellColor(int c, int r, TColor colour) {
  if (searching_) history_->Coloured(c, r, colour);
  board_->TakeColour(c, r, colour);
  if (!searching_) board_->ShowPicture();
}

// The window paints whatever its cells hold, so they take the board of the moment first.
// Runs inside a search too, from its event handling (docs/design.md, "Repaint pacing").
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) board_->ShowPicture();
  return QWidget::event(event);
}

// While a search runs, whatever the user types is overwritten by its next board. After it,
// an edit makes the grid the user's: the timeline ends.
void TForm1::UserEdited(TCellPlace place) {
  if (searching_) return;
  EndTimeline();
  board_->TakeEdit(place);
}

}  // namespace nonagrid
