// The search as a timeline: pausing it, stepping back and forth through the boards it showed,
// and each cell's reason on the board on screen.
#include <QAction>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QToolTip>

#include "engine/fact_words.h"
#include "timeline/cell_reason.h"
#include "ui/form1.h"
#include "ui/search_pause.h"

namespace nonagrid {
namespace {

// "Step 12 of 40", and where the oldest boards had to go, from which step on they are held.
QString StepText(const TSearchHistory& history, std::int64_t step) {
  QString text = QStringLiteral("Step %1 of %2").arg(step).arg(history.Steps());
  if (history.FirstKept() > 1 && step == history.FirstKept()) {
    text += QStringLiteral(" (the boards before it are no longer held)");
  }
  return text;
}

bool Involves(const TRuleBreak& fault, TCellPlace place) {
  return (fault.c == place.c && fault.r == place.r) ||
         (fault.kind == TBreakKind::kClash && fault.otherC == place.c && fault.otherR == place.r);
}

void FrameCells(const TGridBoard& board, const std::vector<TRuleBreak>& breaks, bool framed) {
  for (const TRuleBreak& fault : breaks) {
    board.Cell(fault.c, fault.r)->SetBroken(framed);
    if (fault.kind == TBreakKind::kClash) board.Cell(fault.otherC, fault.otherR)->SetBroken(framed);
  }
}

}  // namespace

// Ctrl+Shift+P, B and N are no cell's keys; first and last are in the board's menu.
void TForm1::CreateTimelineCommands() {
  const auto createAction = [this](const QString& text, const QString& keys, auto handler) {
    auto* action = new QAction(text, this);
    if (!keys.isEmpty()) action->setShortcut(QKeySequence(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  PauseAction =
      createAction(QStringLiteral("Pause"), QStringLiteral("Ctrl+Shift+P"), &TForm1::PauseClick);
  BackAction = createAction(QStringLiteral("Back one board"), QStringLiteral("Ctrl+Shift+B"),
                            &TForm1::BackClick);
  ForwardAction = createAction(QStringLiteral("Forward one board"), QStringLiteral("Ctrl+Shift+N"),
                               &TForm1::ForwardClick);
  FirstAction = createAction(QStringLiteral("First board"), {}, &TForm1::FirstClick);
  LastAction = createAction(QStringLiteral("Last board"), {}, &TForm1::LastClick);
  StepAction = new QAction(this);
  StepAction->setEnabled(false);
  GridMenu->addSeparator();
  GridMenu->addActions(
      {StepAction, PauseAction, BackAction, ForwardAction, FirstAction, LastAction});
  connect(GridMenu, &QMenu::aboutToShow, this, &TForm1::UpdateTimelineCommands);
  UpdateTimelineCommands();
}

// A running search moves on without telling the commands, so while it runs every step is
// offered and each command sees for itself whether there is a board to go to.
void TForm1::UpdateTimelineCommands() {
  const bool held = history_ != nullptr && history_->Steps() > 0;
  const bool running = searching_ && !paused_;
  PauseAction->setEnabled(searching_);
  PauseAction->setText(paused_ ? QStringLiteral("Resume") : QStringLiteral("Pause"));
  BackAction->setEnabled(running || (held && viewed_ > history_->FirstKept()));
  ForwardAction->setEnabled(running || (held && (viewed_ < history_->Steps() || searching_)));
  FirstAction->setEnabled(running || held);
  LastAction->setEnabled(running || held);
  StepAction->setVisible(held);
  if (held) StepAction->setText(StepText(*history_, viewed_));
  // The board on screen stands still while paused, and can be copied as after the end.
  CopyAction->setEnabled(!searching_ || paused_);
}

// The board of the moment is shown at once, however fast the search ran.
void TForm1::PauseClick() {
  if (!searching_) return;
  paused_ = !paused_;
  if (!paused_ && viewed_ != history_->Steps()) ShowStep(history_->Steps());
  board_->ShowPicture();
  UpdateTimelineCommands();
}

void TForm1::BackClick() {
  if (history_ == nullptr || viewed_ <= history_->FirstKept()) return;
  paused_ = searching_;
  ShowStep(viewed_ - 1);
}

// Past the newest board, a paused search goes on for one board, which it then shows.
void TForm1::ForwardClick() {
  if (history_ == nullptr) return;
  if (viewed_ < history_->Steps()) {
    paused_ = searching_;
    ShowStep(viewed_ + 1);
  } else if (searching_) {
    paused_ = true;
    stepOnce_ = true;
    UpdateTimelineCommands();
  }
}

void TForm1::FirstClick() {
  if (history_ == nullptr || history_->Steps() == 0) return;
  paused_ = searching_;
  ShowStep(history_->FirstKept());
}

void TForm1::LastClick() {
  if (history_ == nullptr || history_->Steps() == 0) return;
  paused_ = searching_;
  ShowStep(history_->Steps());
}

void TForm1::ShowStep(std::int64_t step) {
  const TShownBoard shown = history_->At(step);
  board_->TakeBoard(shown.board);
  board_->TakeColours(shown.red);
  board_->ShowPicture();
  viewed_ = step;
  UpdateTimelineCommands();
}

void TForm1::EndTimeline() {
  FrameCells(*board_, brokenGivens_, false);
  brokenGivens_.clear();
  history_.reset();
  viewed_ = 0;
  paused_ = false;
  stepOnce_ = false;
  UpdateTimelineCommands();
}

// The board on screen is the newest until the user steps; events are handled meanwhile,
// each round seen at once, and a close ends the program from there.
void TForm1::WaitWhilePaused() {
  if (!paused_) return;
  board_->ShowPicture();
  UpdateTimelineCommands();
  while (paused_ && !stepOnce_) HandleNextEvents();
  stepOnce_ = false;
}

void TForm1::MarkBrokenGivens() {
  brokenGivens_ = FindFixedBreaks(history_->Start());
  FrameCells(*board_, brokenGivens_, true);
}

QString TForm1::CellToolTip(TCellPlace place) const {
  QStringList lines;
  if (history_ != nullptr && history_->Holds(viewed_) && (paused_ || !searching_)) {
    lines.append(StepText(*history_, viewed_));
    lines.append(QString::fromStdString(CellReason(*history_, viewed_, place.c, place.r)));
  }
  for (const TRuleBreak& fault : brokenGivens_) {
    if (!Involves(fault, place)) continue;
    std::string words;
    AppendFixedBreakWords(words, fault, history_->Start());
    lines.append(QString::fromStdString(words));
  }
  return lines.join(QLatin1Char('\n'));
}

bool TForm1::ShowCellToolTip(QObject* watched, QEvent* event) {
  auto* cell = static_cast<QWidget*>(watched);
  const std::optional<TCellPlace> place = board_->PlaceOf(cell);
  const QString text = place ? CellToolTip(*place) : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, cell);
  }
  return true;
}

}  // namespace nonagrid
