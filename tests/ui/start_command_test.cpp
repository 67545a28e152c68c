// The Start command end to end: typing a puzzle, the animated search, the result message,
// the colours left behind, the buttons during and after the search, and the pacing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/engine.h"
#include "ui/cell_edit.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

const QString kSolved = QStringLiteral("A solution found");
const QString kUnsolved = QStringLiteral("No solution found");

// The window with a look inside the search: it counts the boards shown, notes whether a
// command button was usable while one was on screen, and keeps the last board and the
// colours given. When asked, it asks for a repaint of the whole window before each board,
// and runs afterBoard after each.
class WatchedForm : public TForm1 {
 public:
  void ShowBoard(const TBoard& board) override {
    ++boardsShown;
    lastBoard = board;
    for (const char* name : {"Start", "Load", "Save"}) {
      if (findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) commandUsable = true;
    }
    if (repaintEachBoard) update();
    TForm1::ShowBoard(board);
    if (afterBoard) afterBoard();
  }
  void SetCellColor(int c, int r, TColor colour) override {
    colours[QPoint(c, r)] = colour;
    TForm1::SetCellColor(c, r, colour);
  }

  int boardsShown = 0;
  bool commandUsable = false;
  bool repaintEachBoard = false;
  std::function<void()> afterBoard;
  TBoard lastBoard;
  QHash<QPoint, TColor> colours;
};

// Notes each change of a button's enabled state, in order, as "Start off", "Load on"...
class EnabledLog : public QObject {
 public:
  QStringList entries;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) {
      const auto* button = static_cast<QWidget*>(watched);
      entries.append(watched->objectName() +
                     (button->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off")));
    }
    return false;
  }
};

// Whether every cell will repaint when its text changes.
bool AllCellsRepaint(const TForm1& form) {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      if (!form.Board().Cell(c, r)->updatesEnabled()) return false;
    }
  }
  return true;
}

// Counts the events of one type that each cell receives.
class CellEvents : public QObject {
 public:
  CellEvents(const TForm1& form, QEvent::Type type) : type_(type) {
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) form.Board().Cell(c, r)->installEventFilter(this);
    }
  }
  QHash<const QObject*, int> counts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++counts[watched];
    return false;
  }

 private:
  QEvent::Type type_;
};

// What a cell of a board should show as pencil marks, as a string of digits: nothing for a
// fixed cell, the digits among its candidates for an open one, and "dead" when none is.
QString ExpectedMarks(std::string_view candidates) {
  if (candidates.size() == 1) return {};
  QString digits;
  for (const char digit : kAllDigits) {
    if (candidates.find(digit) != std::string_view::npos) digits += QLatin1Char(digit);
  }
  return digits.isEmpty() ? QStringLiteral("dead") : digits;
}

// What the cell shows of the search, in the same terms.
QString ShownMarks(const TCellEdit& cell) {
  if (cell.ShowsDeadEnd()) return QStringLiteral("dead");
  QString digits;
  for (int digit = 1; digit <= 9; ++digit) {
    if (cell.ShownCandidates() & (1u << digit)) digits += QString::number(digit);
  }
  return digits;
}

// The cells whose marks differ from what board asks, as "(c, r) shows 12 for 123".
QStringList DifferingMarks(const TForm1& form, const TBoard& board) {
  QStringList differing;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QString shown = ShownMarks(*form.Board().Cell(c, r));
      const QString expected = ExpectedMarks(board.Cell(c, r));
      if (shown != expected) {
        differing.append(
            QStringLiteral("(%1, %2) shows %3 for %4").arg(c).arg(r).arg(shown, expected));
      }
    }
  }
  return differing;
}

// Counts the paints of cells during a search, and those that would show a text, colour or
// pencil marks other than the search's last board and the colours it gave.
class PaintsDuringSearch : public QObject {
 public:
  explicit PaintsDuringSearch(const WatchedForm& form) : form_(form) {
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) {
        form.Board().Cell(c, r)->installEventFilter(this);
        places_[form.Board().Cell(c, r)] = QPoint(c, r);
      }
    }
  }
  int paints = 0;
  QStringList stale;  // "(c, r) shows 5", one entry per stale paint

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || form_.boardsShown == 0) return false;
    ++paints;
    const QPoint place = places_.value(watched);
    const auto* cell = static_cast<const TCellEdit*>(watched);
    const std::string_view candidates = form_.lastBoard.Cell(place.x(), place.y());
    const QString text =
        candidates.size() == 1 ? QString(QLatin1Char(candidates.front())) : QStringLiteral(" ");
    const QColor colour = form_.colours.value(place, kBlack) == kRed ? kRedText : kBlackText;
    if (cell->text() != text || TextColour(form_, place.x(), place.y()) != colour ||
        ShownMarks(*cell) != ExpectedMarks(candidates)) {
      stale.append(
          QStringLiteral("(%1, %2) shows %3").arg(place.x()).arg(place.y()).arg(cell->text()));
    }
    return false;
  }

 private:
  const WatchedForm& form_;
  QHash<const QObject*, QPoint> places_;
};

// The cells' weights row by row: "B" bold, "r" regular, "?" anything else.
QString GridWeights(const TForm1& form) {
  QString weights;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int weight = form.Board().Cell(c, r)->font().weight();
      weights += weight == QFont::Bold     ? QLatin1Char('B')
                 : weight == QFont::Normal ? QLatin1Char('r')
                                           : QLatin1Char('?');
    }
  }
  return weights;
}

// The weights a search leaves for puzzle: givens bold, the cells it filled regular.
QString SearchWeights(const char* puzzle) {
  QString weights;
  for (const char* cell = puzzle; *cell != '\0'; ++cell) weights += *cell == '.' ? 'r' : 'B';
  return weights;
}

const QString kAllBold(81, QLatin1Char('B'));

}  // namespace

class StartCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void solvesTypedPuzzleAndLeavesGuessesRed();
  void secondStartEndsAtOnceInBlack();
  void endsAfterOneBoard_data();
  void endsAfterOneBoard();
  void commandsAreOffDuringTheSearch();
  void waitKeepsTheWindowUsable();
  void onlyChangedCellsRepaint();
  void paintsShowTheBoardOfTheMoment();
  void keysMeetTheBoardOfTheMoment();
  void givensBoldSearchRegular();
  void userInputEndsTheSearchLook_data();
  void userInputEndsTheSearchLook();
  void typingDuringTheSearchKeepsItsLook();
  void fontsChangeOnlyWithGivenness();
  void marksShowEveryBoardsCandidates();
  void deadEndIsMarked_data();
  void deadEndIsMarked();
  void marksStayUntilTheGridIsTheUsers_data();
  void marksStayUntilTheGridIsTheUsers();
  void givensAreTinted();

 private:
  QPushButton* button(const char* name) const;
  void setSpeed(int position) const;
  // Clicks Start and answers the result message; returns the message boxes seen.
  QList<SeenModal> pressStart() const;
  // The user's input of userInputEndsTheSearchLook_data: a digit, a space or Delete typed
  // into cell, or the puzzle loaded from a file.
  void giveInput(const QString& input, QLineEdit* cell) const;

  std::unique_ptr<WatchedForm> form_;
};

void StartCommandTest::init() {
  form_ = std::make_unique<WatchedForm>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Board().Cell(1, 1)->setFocus();
  setSpeed(0);
}

void StartCommandTest::cleanup() { form_.reset(); }

QPushButton* StartCommandTest::button(const char* name) const {
  return form_->findChild<QPushButton*>(QString::fromLatin1(name));
}

void StartCommandTest::setSpeed(int position) const {
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(position);
}

QList<SeenModal> StartCommandTest::pressStart() const {
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  QTest::mouseClick(button("Start"), Qt::LeftButton);
  return answers.seen();
}

void StartCommandTest::giveInput(const QString& input, QLineEdit* cell) const {
  if (input == QLatin1String("digit")) {
    QTest::keyClick(cell, '4');
  } else if (input == QLatin1String("space")) {
    QTest::keyClick(cell, ' ');
  } else if (input == QLatin1String("Delete")) {
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClick(cell, Qt::Key_Delete);
    QCOMPARE(cell->text(), QString());
  } else {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("puzzle.txt"));
    QFile puzzle(file);
    QVERIFY(puzzle.open(QIODevice::WriteOnly));
    for (int r = 0; r < 9; ++r)
      puzzle.write(QByteArray(kPuzzle + r * 9, 9).replace('.', ' ') + "\n");
    puzzle.close();
    ModalAnswers answers;
    answers.then(ModalAnswers::ChooseFile(file));
    QTest::mouseClick(button("Load"), Qt::LeftButton);
    QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
  }
}

void StartCommandTest::solvesTypedPuzzleAndLeavesGuessesRed() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
  const QColor untouched = TextColour(*form_, 1, 1);

  const QList<SeenModal> seen = pressStart();

  QCOMPARE(Texts(seen), QStringList{kSolved});
  QCOMPARE(seen.front().buttons.size(), 1);  // OK, which the answer clicked
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QVERIFY(AllCellsRepaint(*form_));
  QCOMPARE(form_->boardsShown, 13);
  // The search guessed at (5, 2) on the way to the solution, and at (4, 2) and (1, 3) on
  // branches that failed.
  QCOMPARE(TextColour(*form_, 5, 2), kRedText);
  QCOMPARE(TextColour(*form_, 4, 2), kBlackText);
  QCOMPARE(TextColour(*form_, 1, 3), kBlackText);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (QPoint(c, r) == QPoint(5, 2) || QPoint(c, r) == QPoint(4, 2) ||
          QPoint(c, r) == QPoint(1, 3)) {
        continue;
      }
      QCOMPARE(TextColour(*form_, c, r), untouched);
    }
  }
}

// Every search starts in black ink, so that red marks only its own guesses: the second
// search, from the filled grid, guesses nowhere and leaves no red.
void StartCommandTest::secondStartEndsAtOnceInBlack() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QCOMPARE(Texts(pressStart()), QStringList{kSolved});
  QCOMPARE(TextColour(*form_, 5, 2), kRedText);
  form_->boardsShown = 0;

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QCOMPARE(form_->boardsShown, 1);
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
}

void StartCommandTest::endsAfterOneBoard_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<QPoint>("emptied");  // (0, 0): none
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");  // the grid at the end; empty: not checked

  const QString solution = QString::fromLatin1(kSolution);
  QString twoTwos = solution;
  twoTwos[1] = QLatin1Char('2');  // row 1 then holds two 2s
  QString puzzle = QString::fromLatin1(kPuzzle);

  QTest::newRow("filled grid") << solution << QPoint() << kSolved << solution;
  QTest::newRow("filled grid breaking a rule") << twoTwos << QPoint() << kUnsolved << twoTwos;
  QTest::newRow("emptied cell") << puzzle << QPoint(5, 1) << kUnsolved << QString();
  QTest::newRow("emptied cell in a filled grid")
      << solution << QPoint(9, 9) << kUnsolved << solution.left(80) + QLatin1Char('.');
}

void StartCommandTest::endsAfterOneBoard() {
  QFETCH(QString, grid);
  QFETCH(QPoint, emptied);
  QFETCH(QString, message);
  QFETCH(QString, shown);
  TypePuzzle(grid);
  if (!emptied.isNull()) {
    QLineEdit* cell = form_->Board().Cell(emptied.x(), emptied.y());
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClick(cell, Qt::Key_Delete);
    QCOMPARE(cell->text(), QString());
  }

  QCOMPARE(Texts(pressStart()), QStringList{message});

  QCOMPARE(form_->boardsShown, 1);
  if (!emptied.isNull())
    QCOMPARE(form_->Board().Cell(emptied.x(), emptied.y())->text(), QStringLiteral(" "));
  if (!shown.isEmpty()) QCOMPARE(GridLine(*form_), shown);
}

void StartCommandTest::commandsAreOffDuringTheSearch() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  EnabledLog log;
  for (const char* name : {"Start", "Load", "Save"}) button(name)->installEventFilter(&log);
  ModalAnswers answers;
  answers.onAnswer = [&log] { log.entries.append(QStringLiteral("message")); };
  answers.then(ModalAnswers::Ok());

  QTest::mouseClick(button("Start"), Qt::LeftButton);

  QCOMPARE(Texts(answers.seen()), QStringList{kSolved});
  QVERIFY(form_->boardsShown > 1);
  QVERIFY(!form_->commandUsable);
  const QStringList expected = {"Start off", "Load off", "Save off", "message",
                                "Start on",  "Load on",  "Save on"};
  QCOMPARE(log.entries, expected);
}

// A filled grid is one board, shown and then waited on for (speed div 10) x 100 ms, all of
// it painted. A key typed and a new speed chosen during that wait are handled at once; the
// key's digit stays, as no later board overwrites it, and the new speed leaves the running
// wait as it was.
void StartCommandTest::waitKeepsTheWindowUsable() {
  TypePuzzle(QString::fromLatin1(kSolution));
  setSpeed(39);
  QLineEdit* cell = form_->Board().Cell(1, 1);
  QTimer duringWait;
  duringWait.setSingleShot(true);
  bool repaintingWhileWaiting = false;
  connect(&duringWait, &QTimer::timeout, this, [&] {
    repaintingWhileWaiting = AllCellsRepaint(*form_);
    QTest::keyClick(cell, '5');
    setSpeed(0);
  });
  duringWait.start(50);
  QElapsedTimer elapsed;
  elapsed.start();
  ModalAnswers answers;
  qint64 searchMs = -1;
  answers.onAnswer = [&] { searchMs = elapsed.elapsed(); };
  answers.then(ModalAnswers::Ok());

  QTest::mouseClick(button("Start"), Qt::LeftButton);

  QCOMPARE(Texts(answers.seen()), QStringList{kSolved});
  QCOMPARE(form_->boardsShown, 1);
  QCOMPARE(cell->text(), QStringLiteral("5"));
  QVERIFY(repaintingWhileWaiting);
  QVERIFY2(searchMs >= 300, qPrintable(QStringLiteral("the search took %1 ms").arg(searchMs)));
}

// Showing a board repaints the cells whose text it changes and no other. At speed 10 every
// board is painted during its 100 ms wait; no cell has the focus, so no cursor blinks.
void StartCommandTest::onlyChangedCellsRepaint() {
  setSpeed(10);
  button("Start")->setFocus();
  form_->ShowBoard(FilledBoard());
  CellEvents paints(*form_, QEvent::Paint);

  form_->ShowBoard(FilledBoard());
  QCOMPARE(paints.counts.size(), 0);

  form_->ShowBoard(FilledBoard(5, 5, "12"));
  QCOMPARE(paints.counts.keys(), QList<const QObject*>{form_->Board().Cell(5, 5)});
  QCOMPARE(form_->Board().Cell(5, 5)->text(), QStringLiteral(" "));
}

// At speed 0 the cells take a board only when it is to be seen; whatever paints them in
// between (here a repaint of the whole window asked for before every board) paints the
// board of the moment and its colours.
void StartCommandTest::paintsShowTheBoardOfTheMoment() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  form_->repaintEachBoard = true;
  const PaintsDuringSearch paints(*form_);

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QVERIFY(paints.paints >= form_->boardsShown);
  QCOMPARE(paints.stale, QStringList());
}

// A key typed at speed 0 finds every cell showing the board of the moment, and its digit
// in its cell until a later board overwrites it.
void StartCommandTest::keysMeetTheBoardOfTheMoment() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QLineEdit* typedInto = form_->Board().Cell(9, 9);  // filled by the search
  QStringList differing;
  form_->afterBoard = [&] {
    if (form_->boardsShown != 5) return;
    QTest::keyClick(typedInto, '4');
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const std::string_view candidates = form_->lastBoard.Cell(c, r);
        const QString text = form_->Board().Cell(c, r) == typedInto ? QStringLiteral("4")
                             : candidates.size() == 1 ? QString(QLatin1Char(candidates.front()))
                                                      : QStringLiteral(" ");
        if (form_->Board().Cell(c, r)->text() != text) {
          differing.append(QStringLiteral("(%1, %2)").arg(c).arg(r));
        }
      }
    }
  };

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QCOMPARE(differing, QStringList());
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
}

void StartCommandTest::givensBoldSearchRegular() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QCOMPARE(GridWeights(*form_), kAllBold);

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QCOMPARE(GridWeights(*form_), SearchWeights(kPuzzle));
  QCOMPARE(TextColour(*form_, 5, 2), kRedText);
}

void StartCommandTest::userInputEndsTheSearchLook_data() {
  QTest::addColumn<QString>("input");
  QTest::newRow("digit") << "digit";
  QTest::newRow("space") << "space";
  QTest::newRow("Delete") << "Delete";
  QTest::newRow("Load") << "Load";
}

// Typing into any cell or loading a file makes the whole grid the user's again; the colours
// stay as the search left them until a load turns them black.
void StartCommandTest::userInputEndsTheSearchLook() {
  QFETCH(QString, input);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QCOMPARE(Texts(pressStart()), QStringList{kSolved});
  const QList<QColor> colours = GridColours(*form_);
  QLineEdit* cell = form_->Board().Cell(9, 9);  // filled by the search

  giveInput(input, cell);
  if (QTest::currentTestFailed()) return;

  QCOMPARE(GridWeights(*form_), kAllBold);
  if (input != QLatin1String("Load")) QCOMPARE(GridColours(*form_), colours);
}

// A key typed into a cell the search fills is overwritten by its next board and leaves the
// search's look alone.
void StartCommandTest::typingDuringTheSearchKeepsItsLook() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  setSpeed(10);
  QTimer duringWait;
  duringWait.setSingleShot(true);
  connect(&duringWait, &QTimer::timeout, this, [this] {
    QTest::keyClick(form_->Board().Cell(1, 1), '5');
    setSpeed(0);
  });
  duringWait.start(50);

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QCOMPARE(GridWeights(*form_), SearchWeights(kPuzzle));
}

// Boards change texts only: a font is set when Start finds a cell's givenness changed, and
// never while the boards are shown.
void StartCommandTest::fontsChangeOnlyWithGivenness() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  CellEvents changes(*form_, QEvent::FontChange);
  QHash<const QObject*, int> expected;
  for (int i = 0; i < 81; ++i) {
    if (kPuzzle[i] == '.') expected[form_->Board().Cell(i % 9 + 1, i / 9 + 1)] = 1;
  }

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});
  QVERIFY(form_->boardsShown > 1);
  QCOMPARE(changes.counts, expected);

  // The solution left in the cells is all givens to the next search.
  changes.counts.clear();
  QCOMPARE(Texts(pressStart()), QStringList{kSolved});
  QCOMPARE(changes.counts, expected);
  QCOMPARE(GridWeights(*form_), kAllBold);
}

// At speed 10 every board is passed on as it comes: each open cell shows its candidates.
void StartCommandTest::marksShowEveryBoardsCandidates() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  setSpeed(10);
  QStringList differing;
  int withMarks = 0;
  form_->afterBoard = [&] {
    differing += DifferingMarks(*form_, form_->lastBoard);
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) withMarks += form_->Board().Cell(c, r)->ShownCandidates() != 0;
    }
  };

  QCOMPARE(Texts(pressStart()), QStringList{kSolved});

  QCOMPARE(differing, QStringList());
  QVERIFY(withMarks > 0);
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
}

void StartCommandTest::deadEndIsMarked_data() {
  QTest::addColumn<QString>("cell");  // the candidates of (5, 5) in a filled board
  QTest::addColumn<QString>("marks");
  QTest::newRow("no candidate left") << ""
                                     << "dead";
  QTest::newRow("two candidates") << "12"
                                  << "12";
  QTest::newRow("nothing but other characters") << "ab"
                                                << "dead";
  QTest::newRow("fixed") << "7"
                         << "";
}

// A board with a cell where no digit fits marks it where it happens; its text stays " ".
void StartCommandTest::deadEndIsMarked() {
  QFETCH(QString, cell);
  QFETCH(QString, marks);
  setSpeed(10);
  form_->ShowBoard(FilledBoard(5, 5, cell.toLatin1().constData()));
  QCOMPARE(ShownMarks(*form_->Board().Cell(5, 5)), marks);
  QCOMPARE(form_->Board().Cell(5, 5)->text(), cell.size() == 1 ? cell : QStringLiteral(" "));
  QCOMPARE(ShownMarks(*form_->Board().Cell(4, 5)), QString());
}

void StartCommandTest::marksStayUntilTheGridIsTheUsers_data() { userInputEndsTheSearchLook_data(); }

// A search that fails on a cell emptied with Delete leaves its last board's marks: the
// emptied cell dead, the open cells their candidates. Typing or loading clears them.
void StartCommandTest::marksStayUntilTheGridIsTheUsers() {
  QFETCH(QString, input);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  TCellEdit* emptied = form_->Board().Cell(5, 1);
  emptied->setFocus();
  QTest::keyClick(emptied, Qt::Key_Home);
  QTest::keyClick(emptied, Qt::Key_Delete);
  QCOMPARE(ShownMarks(*emptied), QStringLiteral("dead"));
  QCOMPARE(Texts(pressStart()), QStringList{kUnsolved});
  QCOMPARE(emptied->text(), QStringLiteral(" "));
  QCOMPARE(ShownMarks(*emptied), QStringLiteral("dead"));
  QTest::qWait(50);
  QCOMPARE(DifferingMarks(*form_, form_->lastBoard), QStringList());
  QVERIFY(form_->Board().Cell(1, 1)->ShownCandidates() != 0);

  TCellEdit* cell = form_->Board().Cell(9, 9);
  giveInput(input, cell);
  if (QTest::currentTestFailed()) return;

  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QString expected =
          form_->Board().Cell(c, r)->text().isEmpty() ? QStringLiteral("dead") : QString();
      QCOMPARE(ShownMarks(*form_->Board().Cell(c, r)), expected);
    }
  }
}

// Givens differ from the search's digits by more than weight: they sit on a tint, which a
// digit in a face without a bold weight still shows. Both grounds keep black ink legible.
void StartCommandTest::givensAreTinted() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QCOMPARE(Texts(pressStart()), QStringList{kSolved});
  button("Start")->setFocus();
  const auto ground = [this](int c, int r) {
    const QImage image = SquareImage(*form_, c, r);
    return image.pixelColor(3, image.height() - 4);
  };
  const QColor given = ground(5, 1);  // a 1 in the puzzle
  const QColor found = ground(1, 1);  // the search's 2
  QCOMPARE(found, QColor(Qt::white));
  QVERIFY2(given != found, qPrintable(given.name()));
  QVERIFY2(given.lightness() >= 200, qPrintable(given.name()));
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::StartCommandTest)
#include "start_command_test.moc"
