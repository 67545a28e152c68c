// The board menu's New puzzle through the real window, its menus clicked with the mouse.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "engine/count_solutions.h"
#include "engine/engine.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

class TNoTicker final : public TSearchTicker {
 public:
  void Tick() override {}
};

TBoard BoardOf(const QString& line) {
  TBoard board;
  for (int i = 0; i < 81; ++i) {
    const QChar cell = line[i];
    board.SetCell(
        i % 9 + 1, i / 9 + 1,
        cell == QLatin1Char('.') ? std::string(kAllDigits) : std::string(1, cell.toLatin1()));
  }
  return board;
}

QAction* ActionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

class NewPuzzleTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void loadsAPuzzleOfTheGuessesChosen_data();
  void loadsAPuzzleOfTheGuessesChosen();
  void isOffDuringTheSearch();

 private:
  QMenu* gridMenu() const { return form_->findChild<QMenu*>(QStringLiteral("GridMenu")); }
  QMenu* newPuzzleMenu() const { return form_->findChild<QMenu*>(QStringLiteral("NewPuzzleMenu")); }
  // Right-clicks cell (c, r) and clicks New puzzle in the board's menu; returns whether its
  // choices opened.
  bool openNewPuzzleOn(int c, int r) const;
  void click(QMenu& menu, const QString& text) const;

  std::unique_ptr<TForm1> form_;
};

void NewPuzzleTest::init() {
  form_ = std::make_unique<TForm1>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(0);
}

void NewPuzzleTest::cleanup() { form_.reset(); }

bool NewPuzzleTest::openNewPuzzleOn(int c, int r) const {
  QLineEdit* cell = form_->Board().Cell(c, r);
  const QPoint middle = cell->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, cell->mapToGlobal(middle));
  QApplication::sendEvent(cell, &event);
  if (!QTest::qWaitForWindowExposed(gridMenu())) return false;
  click(*gridMenu(), QStringLiteral("New puzzle"));
  return QTest::qWaitForWindowExposed(newPuzzleMenu());
}

void NewPuzzleTest::click(QMenu& menu, const QString& text) const {
  QAction* action = ActionNamed(menu, text);
  QVERIFY2(action != nullptr, qPrintable(text));
  QTest::mouseMove(&menu, menu.actionGeometry(action).center());
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

void NewPuzzleTest::loadsAPuzzleOfTheGuessesChosen_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<int>("least");
  QTest::addColumn<int>("most");
  QTest::newRow("none") << QStringLiteral("No guesses") << 0 << 0;
  QTest::newRow("a few") << QStringLiteral("A few guesses") << 1 << 9;
  QTest::newRow("many") << QStringLiteral("Many guesses") << 30 << 300;
}

// The puzzle comes from its own thread: the grid is unchanged when the click returns, and
// the choices are off until the puzzle is in the grid, as givens in black ink. It has one
// solution, and the window's search tries as many digits as the choice says.
void NewPuzzleTest::loadsAPuzzleOfTheGuessesChosen() {
  QFETCH(QString, choice);
  QFETCH(int, least);
  QFETCH(int, most);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QVERIFY(openNewPuzzleOn(4, 4));

  click(*newPuzzleMenu(), choice);

  QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
  QVERIFY(!gridMenu()->isVisible());
  QVERIFY(!newPuzzleMenu()->menuAction()->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(newPuzzleMenu()->menuAction()->isEnabled(), 20000);
  const QString line = GridLine(*form_);
  QVERIFY(line != QString::fromLatin1(kPuzzle));
  QVERIFY(line.count(QLatin1Char('.')) >= 45);
  QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
  const TBoard puzzle = BoardOf(line);
  QCOMPARE(CountSolutions(puzzle, 2), 1);
  TNoTicker ticker;
  const std::int64_t guesses = SolveUnwatched(puzzle, ticker).guesses;
  QVERIFY2(guesses >= least && guesses <= most, qPrintable(QString::number(guesses)));

  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});
}

// During a search, New puzzle in the board's menu is off; it is back once the search ends.
void NewPuzzleTest::isOffDuringTheSearch() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(10);
  bool enabledDuring = true;
  QTimer duringWait;
  duringWait.setSingleShot(true);
  connect(&duringWait, &QTimer::timeout, this,
          [&] { enabledDuring = newPuzzleMenu()->menuAction()->isEnabled(); });
  duringWait.start(30);
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());

  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);

  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});
  QVERIFY(!enabledDuring);
  QVERIFY(newPuzzleMenu()->menuAction()->isEnabled());
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::NewPuzzleTest)
#include "new_puzzle_test.moc"
