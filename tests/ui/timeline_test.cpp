// The search as a timeline through the real window and real key events: pausing, stepping
// back and forth during and after the search, each board on screen held to the trace of the
// same puzzle, copying while paused, the cells' tool tips, and what ends the timeline.
#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "engine/engine.h"
#include "ui/cell_edit.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

// The boards of a search as --trace prints them, each with the cells the colour calls
// before it left red.
struct TTraceStep {
  TBoard board;
  QList<QPoint> red;
};

class TTrace : public TSolveView {
 public:
  void ShowBoard(const TBoard& board) override { steps.push_back({board, red_}); }
  void SetCellColor(int c, int r, TColor colour) override {
    red_.removeAll(QPoint(c, r));
    if (colour == kRed) red_.append(QPoint(c, r));
  }
  std::vector<TTraceStep> steps;

 private:
  QList<QPoint> red_;
};

std::vector<TTraceStep> TraceOf(const char* puzzle) {
  TTrace trace;
  TCellTexts texts;
  for (int i = 0; i < 81; ++i) {
    texts[i % 9][i / 9] = puzzle[i] == '.' ? " " : std::string(1, puzzle[i]);
  }
  Solve(BoardFromCellTexts(texts), trace);
  return trace.steps;
}

// A cell as "text/ink/marks", e.g. "4/red/" or " /black/279"; a cell with no digit left
// shows "dead".
QString Shown(const TForm1& form, int c, int r) {
  const TCellEdit& cell = *form.Board().Cell(c, r);
  QString marks;
  if (cell.ShowsDeadEnd()) {
    marks = QStringLiteral("dead");
  } else {
    for (int digit = 1; digit <= 9; ++digit) {
      if (cell.ShownCandidates() & (1u << digit)) marks += QString::number(digit);
    }
  }
  const bool red = TextColour(form, c, r) == kRedText;
  return cell.text() + (red ? QStringLiteral("/red/") : QStringLiteral("/black/")) + marks;
}

QString Expected(const TTraceStep& step, int c, int r) {
  const std::string_view text = step.board.Cell(c, r);
  QString marks;
  if (text.empty()) marks = QStringLiteral("dead");
  if (text.size() > 1) {
    for (const char digit : text) marks += QLatin1Char(digit);
  }
  const QString shown = text.size() == 1 ? QString(QLatin1Char(text[0])) : QStringLiteral(" ");
  const bool red = step.red.contains(QPoint(c, r));
  return shown + (red ? QStringLiteral("/red/") : QStringLiteral("/black/")) + marks;
}

// The cells that differ from step k of the trace, as "(c, r) shows ... for ...".
QStringList DifferingFrom(const TForm1& form, const std::vector<TTraceStep>& trace, int k) {
  QStringList differing;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QString shown = Shown(form, c, r);
      const QString expected = Expected(trace[k - 1], c, r);
      if (shown != expected) {
        differing.append(QStringLiteral("step %1 (%2, %3) shows %4 for %5")
                             .arg(k)
                             .arg(c)
                             .arg(r)
                             .arg(shown, expected));
      }
    }
  }
  return differing;
}

// The window, telling the test after which board of the search to run a script.
class ScriptedForm : public TForm1 {
 public:
  void ShowBoard(const TBoard& board) override {
    ++boardsShown;
    if (boardsShown == scriptAt && script) QTimer::singleShot(0, this, script);
    TForm1::ShowBoard(board);
  }
  int boardsShown = 0;
  int scriptAt = 0;
  std::function<void()> script;
};

// Runs the steps one after the other, each from the event loop that is running then: the
// search's own while it waits.
void RunInTurn(QObject* context, std::vector<std::function<void()>> steps) {
  if (steps.empty()) return;
  std::function<void()> first = steps.front();
  steps.erase(steps.begin());
  QTimer::singleShot(0, context, [context, first, steps] {
    first();
    RunInTurn(context, steps);
  });
}

void Press(QWidget* widget, int key) {
  QTest::keyClick(widget, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

class TimelineTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pausesAndStepsDuringTheSearch();
  void stepsThroughEveryBoardAfterTheSearch();
  void copiesTheBoardOnScreenWhilePaused();
  void toolTipsTellWhyACellIsWhatItIs();
  void editingClearingOrStartingEndsTheTimeline();
  void marksTheGivensThatBreakTheRules();

 private:
  QWidget* cell() const { return form_->Board().Cell(5, 5); }
  QAction* menuAction(const QString& text) const;
  QString toolTipOf(int c, int r) const;
  void typeAndSolve(const char* puzzle, const QString& message);

  std::unique_ptr<ScriptedForm> form_;
};

void TimelineTest::init() {
  form_ = std::make_unique<ScriptedForm>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Board().Cell(1, 1)->setFocus();
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(0);
}

void TimelineTest::cleanup() { form_.reset(); }

QAction* TimelineTest::menuAction(const QString& text) const {
  for (QAction* action : form_->findChild<QMenu*>(QStringLiteral("GridMenu"))->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

QString TimelineTest::toolTipOf(int c, int r) const {
  QWidget* target = form_->Board().Cell(c, r);
  const QPoint middle = target->rect().center();
  QHelpEvent event(QEvent::ToolTip, middle, target->mapToGlobal(middle));
  QApplication::sendEvent(target, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void TimelineTest::typeAndSolve(const char* puzzle, const QString& message) {
  form_->Board().Cell(1, 1)->setFocus();
  TypePuzzle(QString::fromLatin1(puzzle));
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(Texts(answers.seen()), QStringList{message});
  // The window's shortcuts need it active again once the message has gone.
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  cell()->setFocus();
}

// Paused at board 5: back twice, first, last, then forward past the newest board, which
// lets the search show board 6 and wait again; Resume lets it finish.
void TimelineTest::pausesAndStepsDuringTheSearch() {
  const std::vector<TTraceStep> trace = TraceOf(kPuzzle);
  QStringList differing;
  QStringList stepTexts;
  const auto expectStep = [&](int k) {
    differing += DifferingFrom(*form_, trace, k);
    stepTexts.append(menuAction(QStringLiteral("Resume")) ? QStringLiteral("paused")
                                                          : QStringLiteral("running"));
  };
  form_->scriptAt = 5;
  form_->script = [&] {
    Press(cell(), Qt::Key_P);
    RunInTurn(form_.get(),
              {[&] { expectStep(5); }, [&] { Press(cell(), Qt::Key_B); }, [&] { expectStep(4); },
               [&] { Press(cell(), Qt::Key_B); }, [&] { expectStep(3); },
               [&] { menuAction(QStringLiteral("First board"))->trigger(); },
               [&] { expectStep(1); }, [&] { menuAction(QStringLiteral("Last board"))->trigger(); },
               [&] { expectStep(5); }, [&] { Press(cell(), Qt::Key_N); }, [&] { expectStep(6); },
               [&] { stepTexts.append(QString::number(form_->boardsShown)); },
               [&] { Press(cell(), Qt::Key_P); }});
  };
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  QCOMPARE(differing, QStringList());
  QCOMPARE(stepTexts,
           (QStringList{"paused", "paused", "paused", "paused", "paused", "paused", "6"}));
  QCOMPARE(form_->boardsShown, static_cast<int>(trace.size()));
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
}

// After the end, back from the last board to the first and forward again, every board as
// the trace has it; back stops at the first, forward at the last.
void TimelineTest::stepsThroughEveryBoardAfterTheSearch() {
  const std::vector<TTraceStep> trace = TraceOf(kPuzzle);
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  const int last = static_cast<int>(trace.size());
  QCOMPARE(menuAction(QStringLiteral("Pause"))->isEnabled(), false);
  for (int k = last - 1; k >= 1; --k) {
    Press(cell(), Qt::Key_B);
    QCOMPARE(DifferingFrom(*form_, trace, k), QStringList());
  }
  QVERIFY(!menuAction(QStringLiteral("Back one board"))->isEnabled());
  Press(cell(), Qt::Key_B);
  QCOMPARE(DifferingFrom(*form_, trace, 1), QStringList());
  for (int k = 2; k <= last; ++k) {
    Press(cell(), Qt::Key_N);
    QCOMPARE(DifferingFrom(*form_, trace, k), QStringList());
  }
  QVERIFY(!menuAction(QStringLiteral("Forward one board"))->isEnabled());
  QCOMPARE(menuAction(QStringLiteral("First board"))->isEnabled(), true);
}

void TimelineTest::copiesTheBoardOnScreenWhilePaused() {
  const std::vector<TTraceStep> trace = TraceOf(kPuzzle);
  QString copied;
  form_->scriptAt = 4;
  form_->script = [&] {
    Press(cell(), Qt::Key_P);
    RunInTurn(form_.get(), {[&] { Press(cell(), Qt::Key_B); }, [&] { Press(cell(), Qt::Key_C); },
                            [&] { copied = QGuiApplication::clipboard()->text(); },
                            [&] { Press(cell(), Qt::Key_P); }});
  };
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  QString expected;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const std::string_view text = trace[2].board.Cell(c, r);
      expected += text.size() == 1 ? QLatin1Char(text[0]) : QLatin1Char('.');
    }
  }
  QCOMPARE(copied, expected);
}

// Step 1 of kPuzzle is its board narrowed; the search guesses on (5, 2) next, and tries
// its first digit at step 2.
void TimelineTest::toolTipsTellWhyACellIsWhatItIs() {
  QCOMPARE(toolTipOf(5, 1), QString());
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  QCOMPARE(toolTipOf(5, 1), QStringLiteral("Step 13 of 13\nr1c5 = 1: given"));
  menuAction(QStringLiteral("First board"))->trigger();
  const QString guessed = toolTipOf(5, 2);
  QVERIFY2(guessed.startsWith(QStringLiteral("Step 1 of 13\nr2c5 holds ")), qPrintable(guessed));
  QVERIFY2(guessed.contains(QStringLiteral("\nguess on r2c5 (")), qPrintable(guessed));
  Press(cell(), Qt::Key_N);
  const QString tried = toolTipOf(5, 2);
  QVERIFY2(tried.startsWith(QStringLiteral("Step 2 of 13\nguess on r2c5 (")), qPrintable(tried));
  QVERIFY2(tried.contains(QStringLiteral("\ntry r2c5 = ")), qPrintable(tried));
}

void TimelineTest::editingClearingOrStartingEndsTheTimeline() {
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  Press(cell(), Qt::Key_B);
  QVERIFY(menuAction(QStringLiteral("Last board"))->isEnabled());
  QTest::keyClick(form_->Board().Cell(9, 9), Qt::Key_3);
  QVERIFY(!menuAction(QStringLiteral("Last board"))->isEnabled());
  QVERIFY(!menuAction(QStringLiteral("Back one board"))->isEnabled());
  QCOMPARE(toolTipOf(5, 1), QString());

  menuAction(QStringLiteral("Clear grid"))->trigger();
  typeAndSolve(kPuzzle, QStringLiteral("A solution found"));
  QVERIFY(menuAction(QStringLiteral("Back one board"))->isEnabled());
  menuAction(QStringLiteral("Clear grid"))->trigger();
  QVERIFY(!menuAction(QStringLiteral("Back one board"))->isEnabled());
}

// Two 5s typed into row 1: the message is as ever, and both cells are marked, each telling
// the rule it breaks and the other cell.
void TimelineTest::marksTheGivensThatBreakTheRules() {
  typeAndSolve("55..1...78....562...5..7....58.7..1...26...........7.6........14....38....3.9..5.",
               QStringLiteral("No solution found"));
  QVERIFY(form_->Board().Cell(1, 1)->ShowsBroken());
  QVERIFY(form_->Board().Cell(2, 1)->ShowsBroken());
  QVERIFY(!form_->Board().Cell(5, 1)->ShowsBroken());
  // r1c1 also repeats the 5 of r3c3 in box 1.
  const QString rule = QStringLiteral("\nr1c1 and r1c2 both hold 5 in row 1");
  QVERIFY2(toolTipOf(1, 1).contains(rule), qPrintable(toolTipOf(1, 1)));
  QVERIFY2(toolTipOf(1, 1).endsWith(QStringLiteral("\nr1c1 and r3c3 both hold 5 in box 1")),
           qPrintable(toolTipOf(1, 1)));
  QVERIFY2(toolTipOf(2, 1).contains(rule), qPrintable(toolTipOf(2, 1)));
  QTest::keyClick(form_->Board().Cell(2, 1), Qt::Key_6);
  QVERIFY(!form_->Board().Cell(1, 1)->ShowsBroken());
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::TimelineTest)
#include "timeline_test.moc"
