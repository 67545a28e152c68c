// The board menu's New puzzle: a puzzle made on a thread of its own, loaded as Load loads
// a file once it is done.
#include <QAction>
#include <QMenu>
#include <QString>

#include "ui/form1.h"
#include "ui/puzzle_maker.h"

namespace nonagrid {
namespace {

struct TNewPuzzleChoice {
  const char* text;
  TGuessRange range;
};

// By the guesses of the search the window shows: none is solved by its reductions alone
// (about one puzzle in eighty); a few is what most puzzles take; many is some one puzzle in
// seven, and stops short of searches too long to watch.
constexpr TNewPuzzleChoice kNewPuzzleChoices[] = {
    {"No guesses", {0, 0}},
    {"A few guesses", {1, 9}},
    {"Many guesses", {30, 300}},
};

}  // namespace

QMenu* TForm1::CreateNewPuzzleMenu() {
  maker_ = new TPuzzleMaker(this);
  connect(maker_, &TPuzzleMaker::Made, this, &TForm1::NewPuzzleMade);
  NewPuzzleMenu = new QMenu(QStringLiteral("New puzzle"), this);
  NewPuzzleMenu->setObjectName(QStringLiteral("NewPuzzleMenu"));
  NewPuzzleAction = NewPuzzleMenu->menuAction();
  for (const TNewPuzzleChoice& choice : kNewPuzzleChoices) {
    QAction* action = NewPuzzleMenu->addAction(QString::fromLatin1(choice.text));
    const TGuessRange range = choice.range;
    connect(action, &QAction::triggered, this, [this, range] { NewPuzzleClick(range); });
  }
  return NewPuzzleMenu;
}

void TForm1::NewPuzzleClick(TGuessRange range) {
  if (searching_ || maker_->Busy()) return;
  maker_->Make(range);
  NewPuzzleAction->setEnabled(false);
}

// A search that started meanwhile has the grid: the puzzle is not wanted any more.
void TForm1::NewPuzzleMade(const TCellTexts& texts) {
  if (searching_) return;
  ShowPuzzle(texts);
  NewPuzzleAction->setEnabled(true);
}

}  // namespace nonagrid
