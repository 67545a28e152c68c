// Copying the grid to the clipboard, pasting a puzzle from it, and clearing the grid: from
// the keyboard anywhere in the window, or from the board's context menu, which offers a new
// puzzle too (form1_new_puzzle.cpp).
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include "ui/form1.h"
#include "ui/grid_board.h"
#include "ui/pasted_puzzle.h"
#include "ui/show_message.h"

namespace nonagrid {

// The shortcuts work wherever the focus is in the window; Ctrl+C and Ctrl+V stay the cells'
// own. A right click on a cell opens the board's menu: the board makes its cells without a
// menu of their own.
void TForm1::CreateGridCommands() {
  const auto createAction = [this](const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  CopyAction =
      createAction(QStringLiteral("Copy puzzle"), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  PasteAction =
      createAction(QStringLiteral("Paste puzzle"), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  ClearAction = createAction(QStringLiteral("Clear grid"), QKeySequence());
  connect(CopyAction, &QAction::triggered, this, &TForm1::CopyClick);
  connect(PasteAction, &QAction::triggered, this, &TForm1::PasteClick);
  connect(ClearAction, &QAction::triggered, this, &TForm1::ClearClick);

  GridMenu = new QMenu(this);
  GridMenu->setObjectName(QStringLiteral("GridMenu"));
  GridMenu->addActions({CopyAction, PasteAction});
  GridMenu->addSeparator();
  GridMenu->addAction(ClearAction);
  GridMenu->addSeparator();
  GridMenu->addMenu(CreateNewPuzzleMenu());
}

void TForm1::CopyClick() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleLine(CellTexts())));
}

void TForm1::PasteClick() {
  ShowReadPuzzle(ReadPastedPuzzle(QGuiApplication::clipboard()->text().toStdString()),
                 QStringLiteral("The clipboard holds no puzzle"));
}

// The grid shows one digit a cell, so a puzzle of candidates would lose them.
void TForm1::ShowReadPuzzle(const std::optional<TPastedPuzzle>& puzzle, const QString& noPuzzle) {
  if (!puzzle) {
    ShowMessage(this, noPuzzle);
  } else if (puzzle->candidates) {
    ShowMessage(this,
                QStringLiteral("The puzzle lists candidates, and a cell here holds one digit"));
  } else {
    ShowPuzzle(puzzle->texts);
  }
}

void TForm1::ClearClick() {
  TCellTexts empty;
  for (auto& column : empty) column.fill(" ");
  ShowPuzzle(empty);
}

// The menu opens without an event loop of its own, which would hold a running search still.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  if (TGridBoard::Contains(event->pos())) GridMenu->popup(event->globalPos());
}

}  // namespace nonagrid
