// The grid's own commands through the real window and the real clipboard: the ink of typed
// digits, pasting a puzzle, copying and clearing the grid, and the board's menu.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "engine/engine.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

const QString kNoPuzzle = QStringLiteral("The clipboard holds no puzzle");

// kPuzzle as nine lines, empty cells written as empty.
QString NineLines(QChar empty, const QString& lineEnd = QStringLiteral("\n")) {
  QString text;
  for (int r = 0; r < 9; ++r) {
    text += QString::fromLatin1(kPuzzle + r * 9, 9).replace(QLatin1Char('.'), empty) + lineEnd;
  }
  return text;
}

// Presses the keys with the focus on widget.
void PressKeys(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key(key), modifiers);
}

}  // namespace

class GridCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void typingTurnsARedCellBlack();
  void paste_data();
  void paste();
  void pasteWorksWithTheFocusOnAButton();
  void pasteOfCandidatesSaysTheGridHoldsOneDigitACell();
  void copyWritesOneLine();
  void menuOffersCopyPasteAndClear();
  void commandsAreOffDuringTheSearch();
  void ctrlVInACellIsTheCellsOwn();

 private:
  void solveTypedPuzzle();
  QMenu* gridMenu() const { return form_->findChild<QMenu*>(QStringLiteral("GridMenu")); }
  QAction* menuAction(const QString& text) const;
  // Right-clicks the middle of cell (c, r); returns whether the board's menu opened.
  bool openMenuOn(int c, int r) const;

  std::unique_ptr<TForm1> form_;
};

void GridCommandsTest::init() {
  form_ = std::make_unique<TForm1>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Board().Cell(1, 1)->setFocus();
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(0);
}

void GridCommandsTest::cleanup() { form_.reset(); }

// kPuzzle typed and solved: the search leaves (5, 2) red.
void GridCommandsTest::solveTypedPuzzle() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});
  QCOMPARE(TextColour(*form_, 5, 2), kRedText);
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

QAction* GridCommandsTest::menuAction(const QString& text) const {
  for (QAction* action : gridMenu()->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

bool GridCommandsTest::openMenuOn(int c, int r) const {
  QLineEdit* cell = form_->Board().Cell(c, r);
  const QPoint middle = cell->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, cell->mapToGlobal(middle));
  QApplication::sendEvent(cell, &event);
  return gridMenu()->isVisible();
}

// A digit typed over a guess the search left red is the user's: black, like every other
// digit typed; the other guesses stay as they are.
void GridCommandsTest::typingTurnsARedCellBlack() {
  solveTypedPuzzle();
  const QList<QColor> before = GridColours(*form_);
  form_->Board().Cell(5, 2)->setFocus();

  QTest::keyClick(form_->Board().Cell(5, 2), '4');

  QCOMPARE(form_->Board().Cell(5, 2)->text(), QStringLiteral("4"));
  QList<QColor> expected = before;
  expected[9 + 4] = kBlackText;
  QCOMPARE(GridColours(*form_), expected);
}

void GridCommandsTest::paste_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("grid");  // empty: no puzzle, the grid as it was

  const QString puzzle = QString::fromLatin1(kPuzzle);
  QTest::newRow("one line, '.' empty") << puzzle << puzzle;
  QTest::newRow("one line, '0' empty, with a rating")
      << QString(puzzle).replace(QLatin1Char('.'), QLatin1Char('0')) + QStringLiteral(" 9.2")
      << puzzle;
  QTest::newRow("nine lines, '0' empty") << NineLines(QLatin1Char('0')) << puzzle;
  QTest::newRow("nine lines, '.' empty") << NineLines(QLatin1Char('.')) << puzzle;
  QTest::newRow("nine lines, space empty, CR LF")
      << NineLines(QLatin1Char(' '), QStringLiteral("\r\n")) << puzzle;
  QTest::newRow("after an empty line")
      << QStringLiteral("\n") + NineLines(QLatin1Char('0')) << puzzle;
  // Simple Sudoku's framed rows, as the companion's README shows them.
  QString framed = QStringLiteral("*-----------*\n");
  for (int r = 0; r < 9; ++r) {
    const QString row = QString::fromLatin1(kPuzzle + r * 9, 9);
    framed += QStringLiteral("|%1|%2|%3|\n").arg(row.mid(0, 3), row.mid(3, 3), row.mid(6, 3));
    if (r == 2 || r == 5) framed += QStringLiteral("|---+---+---|\n");
  }
  framed += QStringLiteral("*-----------*\n");
  QTest::newRow("framed grid") << framed << puzzle;
  QTest::newRow("the first of several")
      << puzzle + QStringLiteral("\n") + QString::fromLatin1(kSolution) + QStringLiteral("\n")
      << puzzle;
  QTest::newRow("a sentence") << QStringLiteral("Solve this one tonight!") << QString();
  QTest::newRow("a line one cell short") << puzzle.left(80) << QString();
  QTest::newRow("empty") << QString() << QString();
}

// Ctrl+Shift+V anywhere in the window reads the first puzzle on the clipboard into the grid
// in black ink, as Load reads a file; a clipboard without one gets a message and the grid
// stays as it was.
void GridCommandsTest::paste() {
  QFETCH(QString, clipboard);
  QFETCH(QString, grid);
  solveTypedPuzzle();
  const QStringList texts = GridTexts(*form_);
  const QList<QColor> colours = GridColours(*form_);
  QGuiApplication::clipboard()->setText(clipboard);
  ModalAnswers answers;
  if (grid.isEmpty()) answers.then(ModalAnswers::Ok());

  PressKeys(form_->Board().Cell(3, 3), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(answers.surplus(), 0);
  if (grid.isEmpty()) {
    QCOMPARE(Texts(answers.seen()), QStringList{kNoPuzzle});
    QCOMPARE(GridTexts(*form_), texts);
    QCOMPARE(GridColours(*form_), colours);
  } else {
    QCOMPARE(Texts(answers.seen()), QStringList());
    QCOMPARE(GridLine(*form_), grid);
    QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
  }
}

// A line of candidates, nine marks a cell, is a puzzle the grid cannot show: it says so and
// keeps the grid.
void GridCommandsTest::pasteOfCandidatesSaysTheGridHoldsOneDigitACell() {
  QString candidates;
  for (int i = 0; i < 81; ++i) {
    const QChar given = QLatin1Char(kPuzzle[i]);
    for (int d = 1; d <= 9; ++d) {
      const QChar digit = QChar(u'0' + d);
      candidates += given == QLatin1Char('.') || given == digit ? digit : QLatin1Char('.');
    }
  }
  solveTypedPuzzle();
  const QStringList texts = GridTexts(*form_);
  QGuiApplication::clipboard()->setText(candidates);
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());

  PressKeys(form_->Board().Cell(3, 3), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(answers.surplus(), 0);
  QCOMPARE(
      Texts(answers.seen()),
      QStringList{QStringLiteral("The puzzle lists candidates, and a cell here holds one digit")});
  QCOMPARE(GridTexts(*form_), texts);
}

// The shortcut works wherever the focus is in the window.
void GridCommandsTest::pasteWorksWithTheFocusOnAButton() {
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kSolution));
  ModalAnswers answers;

  PressKeys(form_->findChild<QPushButton*>(QStringLiteral("Save")), Qt::Key_V,
            Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(answers.surplus(), 0);
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
}

// Ctrl+Shift+C puts the grid on the clipboard as one line, '.' for every cell without a
// digit, whatever its text: empty, emptied with Delete, or red from a search.
void GridCommandsTest::copyWritesOneLine() {
  solveTypedPuzzle();
  form_->Board().Cell(1, 1)->setText(QStringLiteral(" "));
  form_->Board().Cell(2, 1)->setText(QString());
  QString expected = QString::fromLatin1(kSolution);
  expected[0] = QLatin1Char('.');
  expected[1] = QLatin1Char('.');
  QGuiApplication::clipboard()->setText(QStringLiteral("unchanged?"));

  PressKeys(form_->Board().Cell(5, 5), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

// A right click anywhere on the board opens its menu; clearing empties every cell in black
// ink, and copying then pasting gives the grid back.
void GridCommandsTest::menuOffersCopyPasteAndClear() {
  solveTypedPuzzle();
  QVERIFY(openMenuOn(5, 2));
  QStringList texts;
  for (QAction* action : gridMenu()->actions()) {
    if (!action->isSeparator()) texts.append(action->text());
  }
  // Then the timeline's: where the board on screen stands, and the steps through it.
  QCOMPARE(texts, (QStringList{"Copy puzzle", "Paste puzzle", "Clear grid", "New puzzle",
                               "Step 13 of 13", "Pause", "Back one board", "Forward one board",
                               "First board", "Last board"}));
  gridMenu()->hide();

  menuAction(QStringLiteral("Copy puzzle"))->trigger();
  menuAction(QStringLiteral("Clear grid"))->trigger();
  QCOMPARE(GridLine(*form_), QString(81, QLatin1Char('.')));
  QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
  menuAction(QStringLiteral("Paste puzzle"))->trigger();
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));

  // Off the board, the board's menu does not open.
  QPushButton* load = form_->findChild<QPushButton*>(QStringLiteral("Load"));
  QContextMenuEvent onLoad(QContextMenuEvent::Mouse, QPoint(5, 5), load->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(load, &onLoad);
  QVERIFY(!gridMenu()->isVisible());
}

// While a search runs, copy, paste and clear are off, from the keys and from the menu, and
// nothing they would do happens; the timeline's commands are on.
void GridCommandsTest::commandsAreOffDuringTheSearch() {
  TypePuzzle(QString::fromLatin1(kSolution));
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(10);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kPuzzle));
  QStringList enabledDuring;
  bool menuOpened = false;
  QTimer duringWait;
  duringWait.setSingleShot(true);
  connect(&duringWait, &QTimer::timeout, this, [&] {
    menuOpened = openMenuOn(5, 5);
    for (QAction* action : gridMenu()->actions()) {
      if (!action->isSeparator() && action->isEnabled()) enabledDuring.append(action->text());
    }
    gridMenu()->hide();
    PressKeys(form_->Board().Cell(5, 5), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    PressKeys(form_->Board().Cell(5, 5), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  });
  duringWait.start(30);
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());

  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);

  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});
  QVERIFY(menuOpened);
  QCOMPARE(enabledDuring, (QStringList{"Pause", "Back one board", "Forward one board",
                                       "First board", "Last board"}));
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  for (const char* text : {"Copy puzzle", "Paste puzzle", "Clear grid"}) {
    QVERIFY(menuAction(QString::fromLatin1(text))->isEnabled());
  }
}

// Ctrl+V in a cell is the cell's key, not the grid's paste: it changes nothing.
void GridCommandsTest::ctrlVInACellIsTheCellsOwn() {
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kSolution));
  form_->Board().Cell(1, 1)->setText(QStringLiteral("3"));

  PressKeys(form_->Board().Cell(1, 1), Qt::Key_V, Qt::ControlModifier);

  QCOMPARE(form_->Board().Cell(1, 1)->text(), QStringLiteral("3"));
  QCOMPARE(GridLine(*form_), QStringLiteral("3") + QString(80, QLatin1Char('.')));
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::GridCommandsTest)
#include "grid_commands_test.moc"
