// The window as a screen reader gets it, through Qt's accessibility interfaces: what each
// cell says of its state and how often, the result message, the tree of controls and the
// speed label; and the guess told apart without colour.
#include <algorithm>
#include <array>
#include <memory>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "engine/engine.h"
#include "ui/cell_edit.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

// The puzzle of bench/data/long_search.txt: its search shows 230,962 boards, about a second
// of them at full speed, many times the readers' pause.
constexpr char kLongPuzzle[] =
    "61..8.3.....1...7.....7.........1......6...........2...6.8...3..8.........7....51";

// Long enough for several of the readers' pauses, and for a pace a little faster than theirs
// to show as more tellings than the bound allows.
constexpr qint64 kWatchMs = 2000;

// The window, noting after each board which cells' descriptions changed. Screen readers
// hear of a description when it changes; Qt tells no one without a reader.
// Watched for kWatchMs from its first board at most: under Wine each board's round of event
// handling costs several calls to the wineserver, about fifty times a board's whole cost on
// Linux, and the long search would take a minute. Past that time the boards and colours go
// by the window, which is left as if the search had ended there, and the search ends at the
// engine's own pace.
class TellingForm : public TForm1 {
 public:
  void ShowBoard(const TBoard& board) override {
    if (WatchOver()) return;
    TForm1::ShowBoard(board);
    if (!watching) return;
    if (!watch.isValid()) watch.start();
    watchedMs = watch.elapsed();
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) {
        const QString now = Board().Cell(c, r)->accessibleDescription();
        QString& before = descriptions[c - 1][r - 1];
        if (now != before) ++changes[QPoint(c, r)];
        before = now;
      }
    }
  }

  void SetCellColor(int c, int r, TColor colour) override {
    if (!WatchOver()) TForm1::SetCellColor(c, r, colour);
  }

  bool watching = false;
  // From the first watched board to the last.
  qint64 watchedMs = 0;
  std::array<std::array<QString, 9>, 9> descriptions;
  QHash<QPoint, int> changes;

 private:
  bool WatchOver() const { return watching && watch.isValid() && watch.hasExpired(kWatchMs); }

  QElapsedTimer watch;
};

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString Description(const TForm1& form, int c, int r) {
  return Accessible(form.Board().Cell(c, r))->text(QAccessible::Description);
}

// What the cell of a solved grid should say: its digit, and whose it is.
QString SolvedDescription(QChar puzzle, QChar shown, const QColor& ink) {
  if (ink == kRedText) return QStringLiteral("guessing ") + shown;
  if (puzzle != QLatin1Char('.')) return QStringLiteral("given ") + shown;
  return shown + QStringLiteral(" written by the search");
}

// The image's pixels darker than half grey, in grey.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

}  // namespace

class ReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void cellsSayTheUsersDigitsAndBlanks();
  void cellsSayWhoWroteEachDigitAfterASearch();
  void cellsSayTheirMarks_data();
  void cellsSayTheirMarks();
  void emptiedCellSaysNoDigitIsLeft();
  void fastSearchTellsReadersAFewTimesASecond();
  void resultIsAnnouncedAsAnAlert();
  void treeHoldsTheControlsAndNoFillers();
  void speedLabelNamesTheBar();
  void guessShowsInGreyToo();

 private:
  void pressStart(const QString& puzzle);

  std::unique_ptr<TellingForm> form_;
};

void ReaderTest::init() {
  form_ = std::make_unique<TellingForm>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Board().Cell(1, 1)->setFocus();
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(0);
}

void ReaderTest::cleanup() { form_.reset(); }

void ReaderTest::pressStart(const QString& puzzle) {
  TypePuzzle(puzzle);
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(answers.surplus(), 0);
}

// The row and column stay the name; the state is the description.
void ReaderTest::cellsSayTheUsersDigitsAndBlanks() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QTRY_COMPARE(Description(*form_, 5, 1), QStringLiteral("given 1"));
  QCOMPARE(Description(*form_, 1, 1), QStringLiteral("empty"));
  QCOMPARE(Accessible(form_->Board().Cell(5, 1))->text(QAccessible::Name),
           QStringLiteral("Row 1, column 5"));
}

// Every cell is told as the last board left it before the result shows, whatever the pace.
void ReaderTest::cellsSayWhoWroteEachDigitAfterASearch() {
  QStringList told;
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  answers.onAnswer = [&] {
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) told.append(Description(*form_, c, r));
    }
  };
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});

  QStringList expected;
  for (int i = 0; i < 81; ++i) {
    expected.append(SolvedDescription(QLatin1Char(kPuzzle[i]), QLatin1Char(kSolution[i]),
                                      TextColour(*form_, i % 9 + 1, i / 9 + 1)));
  }
  QCOMPARE(told, expected);
  QVERIFY(told.contains(QStringLiteral("guessing 3")));  // (5, 2)
}

void ReaderTest::cellsSayTheirMarks_data() {
  QTest::addColumn<QString>("candidates");  // of (5, 5) in a filled board
  QTest::addColumn<QString>("description");
  QTest::newRow("three candidates") << "268"
                                    << "candidates 2 6 8";
  QTest::newRow("all nine") << "123456789"
                            << "candidates 1 2 3 4 5 6 7 8 9";
  QTest::newRow("no candidate left") << ""
                                     << "no digit left";
  QTest::newRow("nothing but other characters") << "ab"
                                                << "no digit left";
}

void ReaderTest::cellsSayTheirMarks() {
  QFETCH(QString, candidates);
  QFETCH(QString, description);
  form_->ShowBoard(FilledBoard(5, 5, candidates.toLatin1().constData()));
  QTRY_COMPARE(Description(*form_, 5, 5), description);
  QCOMPARE(Description(*form_, 4, 5), QStringLiteral("given ") + QLatin1Char(kSolution[39]));
}

void ReaderTest::emptiedCellSaysNoDigitIsLeft() {
  TCellEdit* cell = form_->Board().Cell(1, 1);
  QTest::keyClick(cell, Qt::Key_Home);
  QTest::keyClick(cell, Qt::Key_Delete);
  QCOMPARE(cell->text(), QString());
  QTRY_COMPARE(Description(*form_, 1, 1), QStringLiteral("no digit left"));
}

// A reader hears a cell change at most four times a second, however many boards pass; the
// bound counts one telling at the start and one at the end besides.
void ReaderTest::fastSearchTellsReadersAFewTimesASecond() {
  form_->watching = true;
  pressStart(QString::fromLatin1(kLongPuzzle));
  const qint64 allowed = form_->watchedMs / 250 + 3;
  const QHash<QPoint, int>& told = form_->changes;
  int most = 0;
  for (const int count : told) most = std::max(most, count);
  QVERIFY2(most <= allowed, qPrintable(QStringLiteral("%1 > %2").arg(most).arg(allowed)));
  QVERIFY(told.size() >= 60);  // the open cells, and more than once each
  QVERIFY(most >= 2);
}

// Qt announces a message box of the alert role as it shows.
void ReaderTest::resultIsAnnouncedAsAnAlert() {
  QString role;
  QString text;
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());
  answers.onAnswer = [&] {
    QWidget* box = QApplication::activeModalWidget();
    QAccessibleInterface* accessible = Accessible(box);
    role = accessible->role() == QAccessible::AlertMessage ? QStringLiteral("alert")
                                                           : QString::number(accessible->role());
    text = accessible->text(QAccessible::Value) + accessible->text(QAccessible::Description);
  };
  TypePuzzle(QString::fromLatin1(kPuzzle));
  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  QCOMPARE(role, QStringLiteral("alert"));
  QVERIFY2(text.contains(QStringLiteral("A solution found")), qPrintable(text));
}

// The paper, the separator bars and the splitter only paint; a reader walking the window
// meets its 86 controls, each once.
void ReaderTest::treeHoldsTheControlsAndNoFillers() {
  QAccessibleInterface* window = Accessible(form_.get());
  QSet<QString> names;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    QCOMPARE(window->indexOfChild(child), i);
    QCOMPARE(child->parent()->object(), form_.get());
    names.insert(child->object()->objectName());
  }
  QCOMPARE(window->childCount(), 86);
  for (const char* filler : {"BoardGround", "Panel1", "Panel2", "Panel3", "Panel4", "Splitter1"}) {
    QVERIFY2(!names.contains(QString::fromLatin1(filler)), filler);
  }
  for (const char* control : {"Edit1", "Edit81", "Load", "Save", "Start", "Label1", "ScrollBar1"})
    QVERIFY2(names.contains(QString::fromLatin1(control)), control);
}

void ReaderTest::speedLabelNamesTheBar() {
  auto* label = form_->findChild<QLabel*>(QStringLiteral("Label1"));
  auto* bar = form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  QList<QObject*> labels;
  for (const auto& [other, relation] : Accessible(bar)->relations(QAccessible::Label))
    labels.append(other->object());
  QCOMPARE(labels, QList<QObject*>{label});
}

// Red and black ink look alike in grey; the guess's square carries a shape of its own, drawn
// whatever fonts there are.
void ReaderTest::guessShowsInGreyToo() {
  form_->findChild<QPushButton*>(QStringLiteral("Start"))->setFocus();
  for (int c : {2, 3}) form_->Board().Cell(c, 1)->setText(QStringLiteral("8"));
  form_->SetCellColor(2, 1, kRed);
  form_->SetCellColor(3, 1, kBlack);
  const QRect corner(0, 0, 6, 6);
  const QImage guessed = SquareImage(*form_, 2, 1).copy(corner);
  const QImage found = SquareImage(*form_, 3, 1).copy(corner);
  QCOMPARE(DarkPixels(found), 0);
  QVERIFY2(DarkPixels(guessed) >= 10, qPrintable(QString::number(DarkPixels(guessed))));
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::ReaderTest)
#include "reader_test.moc"
