// The main window: its controls, start-up state, closing and typing into the grid.
#include "ui/form1.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "ui/cell_edit.h"
#include "ui/grid_board.h"
#include "ui/program_end.h"
#include "ui/show_message.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

struct ControlRow {
  QString name;
  QString kind;
  QRect geometry;  // for the window: frame position and client size
  QString caption;
  int tabOrder;            // -1: not a tab stop
  QString accessibleName;  // what a screen reader says; empty: not checked
};

constexpr int kColumnLeft[9] = {23, 57, 89, 141, 174, 207, 258, 292, 325};
constexpr int kRowTop[9] = {24, 65, 105, 153, 194, 234, 281, 322, 362};

QList<ControlRow> ControlTable() {
  QList<ControlRow> rows = {
      {"Form1", "nonagrid::TForm1", QRect(460, 142, 459, 425), "Nonagrid 1.01", -1, ""},
      {"Load", "QPushButton", QRect(368, 23, 75, 28), "Load", 81, "Load"},
      {"Save", "QPushButton", QRect(368, 88, 75, 28), "Save", 89, "Save"},
      {"Start", "QPushButton", QRect(368, 355, 75, 28), "Start", 83, "Start"},
      {"Label1", "QLabel", QRect(184, 400, 34, 13), "Speed:", -1, ""},
      {"ScrollBar1", "QScrollBar", QRect(229, 400, 214, 10), "", 88, "Speed"},
      {"Panel1", "QFrame", QRect(124, 24, 6, 359), "", -1, ""},
      {"Panel2", "QFrame", QRect(240, 23, 6, 360), "", -1, ""},
      {"Panel3", "QFrame", QRect(23, 134, 326, 6), "", -1, ""},
      {"Panel4", "QFrame", QRect(23, 264, 326, 6), "", -1, ""},
      {"Splitter1", "nonagrid::TSplitterBar", QRect(0, 0, 5, 425), "", -1, ""},
  };
  for (int n = 1; n <= 81; ++n) {
    const int c = (n - 1) % 9 + 1;
    const int r = (n - 1) / 9 + 1;
    const QRect cell(kColumnLeft[c - 1], kRowTop[r - 1], 24, 26);
    rows.append({QStringLiteral("Edit%1").arg(n), "QLineEdit", cell, "X", n - 1,
                 QStringLiteral("Row %1, column %2").arg(r).arg(c)});
  }
  return rows;
}

QString Caption(const QWidget& control) {
  if (control.isWindow()) return control.windowTitle();
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (auto* button = qobject_cast<const QPushButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

// The tab stops in the order Tab visits them, starting from first.
QList<QWidget*> TabStops(QWidget* first) {
  QList<QWidget*> stops;
  QWidget* widget = first;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) stops.append(widget);
    widget = widget->nextInFocusChain();
  } while (widget != first);
  return stops;
}

// What a screen reader is told about the control.
QString AccessibleText(QWidget* control, QAccessible::Text what) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(what) : QString();
}

// A dark desktop's colours: light text on dark grounds.
QPalette DarkPalette() {
  QPalette palette(QColor(53, 53, 53));
  palette.setColor(QPalette::Base, QColor(30, 30, 30));
  palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  palette.setColor(QPalette::Text, QColor(230, 230, 230));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return palette;
}

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of image that differ from ground, in WCAG contrast, by at least ratio.
int PixelsApartFrom(const QImage& image, const QColor& ground, double ratio) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (ContrastRatio(image.pixelColor(x, y), ground) >= ratio) ++count;
    }
  }
  return count;
}

// Turns the mouse wheel over widget by one notch, away from the user when away.
void TurnWheel(QWidget* widget, bool away) {
  const QPointF at = QRectF(widget->rect()).center();
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, away ? 120 : -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void controls_data();
  void controls();
  void windowCannotBeMaximised();
  void speedControlStartsAt20();
  void speedToolTip_data();
  void speedToolTip();
  void speedToolTipFollowsTheBar();
  void speedBarKeysAndWheel_data();
  void speedBarKeysAndWheel();
  void speedBarShowsItsFocus_data();
  void speedBarShowsItsFocus();
  void windowOpensWholeOnASmallScreen();
  void blankCellIsFlatBoardGround();
  void currentCellIsMarked();
  void separatorsAreThinBoxLines();
  void marksStandInThreeRowsAndColumnsApart();
  void marksSpreadOverTheWholeSquare();
  void emptiedCellIsMarked();
  void messageBoxFitsItsTitle_data();
  void messageBoxFitsItsTitle();
  void cellsStayLegibleOnADarkDesktop_data();
  void cellsStayLegibleOnADarkDesktop();
  void startUpEmptiesEveryCellAndClearsStopFlag();
  void closingSetsStopFlag();
  void typing_data();
  void typing();
  void deleteEmptiesACellReachedByTyping();

 private:
  // Creates form_ as the program does, shows it and waits until it is active.
  bool showForm();
  // Cell (5, 5) showing all nine pencil marks, the focus elsewhere; the image of its square.
  QImage squareWithAllMarks();

  std::unique_ptr<TForm1> form_;
};

void Form1Test::initTestCase() {
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
}

void Form1Test::cleanup() {
  form_.reset();
  QApplication::setPalette(QPalette());
}

bool Form1Test::showForm() {
  form_ = std::make_unique<TForm1>();
  form_->FormCreate(TestGuard());
  form_->show();
  return QTest::qWaitForWindowActive(form_.get());
}

QImage Form1Test::squareWithAllMarks() {
  form_->findChild<QPushButton*>(QStringLiteral("Start"))->setFocus();
  TCellMarks all;
  for (int digit = 1; digit <= 9; ++digit) all.candidates |= TDigitSet(1u << digit);
  form_->Board().Cell(5, 5)->SetMarks(all);
  return SquareImage(*form_, 5, 5);
}

void Form1Test::controls_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("tabOrder");
  QTest::addColumn<QString>("accessibleName");
  for (const ControlRow& row : ControlTable()) {
    QTest::newRow(row.name.toLatin1().constData())
        << row.kind << row.geometry << row.caption << row.tabOrder << row.accessibleName;
  }
}

void Form1Test::controls() {
  QFETCH(QString, kind);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(int, tabOrder);
  QFETCH(QString, accessibleName);
  TForm1 form;  // as built, before start-up empties the cells
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  QWidget* control = name == QLatin1String("Form1") ? &form : form.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->objectName(), name);
  QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
  QCOMPARE(control->isWindow() ? QRect(control->pos(), control->size()) : control->geometry(),
           geometry);
  QCOMPARE(Caption(*control), caption);
  if (!accessibleName.isEmpty())
    QCOMPARE(AccessibleText(control, QAccessible::Name), accessibleName);

  // The rank among the table's tab stops is the place in the tab order.
  const QList<QWidget*> stops = TabStops(form.findChild<QWidget*>(QStringLiteral("Edit1")));
  if (tabOrder < 0) {
    QVERIFY(!stops.contains(control));
    return;
  }
  const QList<ControlRow> table = ControlTable();
  const auto rank = std::count_if(table.begin(), table.end(), [tabOrder](const ControlRow& row) {
    return row.tabOrder >= 0 && row.tabOrder < tabOrder;
  });
  QCOMPARE(stops.indexOf(control), rank);
}

void Form1Test::windowCannotBeMaximised() {
  TForm1 form;
  QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(form.minimumSize(), QSize(459, 425));
  QCOMPARE(form.maximumSize(), QSize(459, 425));
}

void Form1Test::speedControlStartsAt20() {
  TForm1 form;
  auto* speed = form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  QVERIFY(speed != nullptr);
  QCOMPARE(speed->orientation(), Qt::Horizontal);
  QCOMPARE(speed->minimum(), 0);
  QCOMPARE(speed->maximum(), 100);
  QCOMPARE(speed->value(), 20);
  QCOMPARE(speed->singleStep(), 1);
  QCOMPARE(speed->pageStep(), 1);
}

void Form1Test::speedToolTip_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("toolTip");
  QTest::newRow("0") << 0 << "Pause after each board: 0 ms";
  QTest::newRow("9") << 9 << "Pause after each board: 0 ms";
  QTest::newRow("10") << 10 << "Pause after each board: 100 ms";
  QTest::newRow("20") << 20 << "Pause after each board: 200 ms";
  QTest::newRow("57") << 57 << "Pause after each board: 500 ms";
  QTest::newRow("99") << 99 << "Pause after each board: 900 ms";
  QTest::newRow("100") << 100 << "Pause after each board: 1000 ms";
}

// Screen readers get the tool tip as the bar's description.
void Form1Test::speedToolTip() {
  QFETCH(int, position);
  QFETCH(QString, toolTip);
  TForm1 form;
  auto* speed = form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  speed->setValue(position);
  QCOMPARE(speed->toolTip(), toolTip);
  QCOMPARE(AccessibleText(speed, QAccessible::Description), toolTip);
}

void Form1Test::speedToolTipFollowsTheBar() {
  QVERIFY(showForm());
  auto* speed = form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  speed->setFocus();
  QCOMPARE(speed->toolTip(), QStringLiteral("Pause after each board: 200 ms"));
  for (int i = 0; i < 10; ++i) speed->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(speed->toolTip(), QStringLiteral("Pause after each board: 300 ms"));
  QTest::keyClick(speed, Qt::Key_End);
  QCOMPARE(speed->toolTip(), QStringLiteral("Pause after each board: 1000 ms"));
  QTest::keyClick(speed, Qt::Key_Home);
  QCOMPARE(speed->toolTip(), QStringLiteral("Pause after each board: 0 ms"));
}

void Form1Test::speedBarKeysAndWheel_data() {
  QTest::addColumn<QString>("input");  // keys by name, "wheel away", "wheel toward"
  QTest::addColumn<int>("times");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("position");
  QTest::newRow("Right moves right") << "Right" << 50 << 0 << 50;
  QTest::newRow("Left moves left") << "Left" << 30 << 100 << 70;
  QTest::newRow("Right stops at the end") << "Right" << 5 << 98 << 100;
  QTest::newRow("Left stops at the start") << "Left" << 5 << 2 << 0;
  QTest::newRow("Home") << "Home" << 1 << 57 << 0;
  QTest::newRow("End") << "End" << 1 << 57 << 100;
  QTest::newRow("PageDown") << "PageDown" << 3 << 20 << 23;
  QTest::newRow("PageUp") << "PageUp" << 3 << 20 << 17;
  QTest::newRow("wheel away") << "wheel away" << 2 << 20 << 18;
  QTest::newRow("wheel toward") << "wheel toward" << 2 << 20 << 22;
}

// Real key presses on the bar with the focus: the arrow keys move the handle the way they
// point; the others and the wheel stay as Qt's scroll bar has them.
void Form1Test::speedBarKeysAndWheel() {
  QFETCH(QString, input);
  QFETCH(int, times);
  QFETCH(int, from);
  QFETCH(int, position);
  QVERIFY(showForm());
  auto* speed = form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  speed->setValue(from);
  speed->setFocus();
  QVERIFY(speed->hasFocus());
  const QHash<QString, Qt::Key> keys = {{"Right", Qt::Key_Right},   {"Left", Qt::Key_Left},
                                        {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
                                        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
  for (int i = 0; i < times; ++i) {
    if (input.startsWith(QLatin1String("wheel"))) {
      TurnWheel(speed, input.endsWith(QLatin1String("away")));
    } else {
      QTest::keyClick(QApplication::focusWidget(), keys.value(input));
    }
  }
  QCOMPARE(speed->value(), position);
}

void Form1Test::speedBarShowsItsFocus_data() {
  QTest::addColumn<bool>("byTab");
  QTest::newRow("reached with Tab: marked") << true;
  QTest::newRow("passed on by Start as it turns off: unmarked") << false;
}

// Reached with Tab, the bar shows that it has the focus; given it by Start, which turns off
// under the focus when clicked, it does not: the user did not put it there.
void Form1Test::speedBarShowsItsFocus() {
  QFETCH(bool, byTab);
  QVERIFY(showForm());
  auto* speed = form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  speed->setValue(0);
  auto* start = form_->findChild<QPushButton*>(QStringLiteral("Start"));
  start->setFocus();
  const QImage without = speed->grab().toImage();
  if (byTab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } else {
    for (int n = 1; n <= 81; ++n) {
      form_->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))
          ->setText(QString(QLatin1Char(kSolution[n - 1])));
    }
    ModalAnswers answers;
    answers.then(ModalAnswers::Ok());
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(answers.seen().size(), 1);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  QCOMPARE(QApplication::focusWidget(), speed);
  const QImage with = speed->grab().toImage();
  int changed = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)) >= 2.0) ++changed;
    }
  }
  if (byTab) {
    QVERIFY2(changed >= with.width(), qPrintable(QString::number(changed)));
  } else {
    QCOMPARE(changed, 0);
  }
}

// The screen of Qt's offscreen platform (800 x 600) is narrower than the window's place
// and width ask for: the window moves left until it is whole, and keeps its size.
void Form1Test::windowOpensWholeOnASmallScreen() {
  QVERIFY(showForm());
  const QRect available = form_->screen()->availableGeometry();
  QVERIFY(available.width() < 460 + 459);
  QTRY_VERIFY(available.contains(form_->frameGeometry()));
  QCOMPARE(form_->y(), 142);
  QCOMPARE(form_->size(), QSize(459, 425));
}

// Cells are squares of one board: an empty cell without the focus has the board's white
// ground out to its edges, no frame of a text box. (Its space is left alone: without
// fonts, as under Wine's offscreen platform, Qt draws it as a box.)
void Form1Test::blankCellIsFlatBoardGround() {
  QVERIFY(showForm());
  form_->findChild<QPushButton*>(QStringLiteral("Start"))->setFocus();
  const QImage cell = SquareImage(*form_, 5, 5);
  const QRect inside = cell.rect().adjusted(4, 4, -4, -4);
  QStringList drawn;  // "x,y #rrggbb" of each pixel near the edges that is not the ground
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      if (!inside.contains(x, y) && ContrastRatio(cell.pixelColor(x, y), Qt::white) >= 1.1)
        drawn.append(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(cell.pixelColor(x, y).name()));
    }
  }
  QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(QStringLiteral("; "))));
}

void Form1Test::currentCellIsMarked() {
  QVERIFY(showForm());
  form_->Board().Cell(5, 5)->setFocus();
  const QImage cell = SquareImage(*form_, 5, 5);
  const int marked = PixelsApartFrom(cell, Qt::white, 3.0);
  // More than a text cursor: a frame around the cell's square.
  QVERIFY2(marked >= 2 * (cell.width() + cell.height()), qPrintable(QString::number(marked)));
}

// The separator bars are the gaps between the boxes with the board's box line down the
// middle: a line plain against the ground over the bar's whole length, that leaves most of
// the gap white.
void Form1Test::separatorsAreThinBoxLines() {
  QVERIFY(showForm());
  for (int n = 1; n <= 4; ++n) {
    const QImage bar =
        form_->findChild<QWidget*>(QStringLiteral("Panel%1").arg(n))->grab().toImage();
    const bool upright = bar.width() < bar.height();
    const int length = upright ? bar.height() : bar.width();
    int lineMissing = 0;
    for (int i = 0; i < length; ++i) {
      const QColor middle =
          upright ? bar.pixelColor(bar.width() / 2, i) : bar.pixelColor(i, bar.height() / 2);
      if (ContrastRatio(middle, Qt::white) < 4.5) ++lineMissing;
    }
    QCOMPARE(lineMissing, 0);
    const int inked = PixelsApartFrom(bar, Qt::white, 1.5);
    QVERIFY2(inked <= bar.width() * bar.height() / 2, qPrintable(QString::number(inked)));
  }
}

// The runs of indices at which inked holds, as "first-last".
QStringList Runs(const QList<bool>& inked) {
  QStringList runs;
  for (int i = 0; i < inked.size(); ++i) {
    if (!inked[i] || (i > 0 && inked[i - 1])) continue;
    int last = i;
    while (last + 1 < inked.size() && inked[last + 1]) ++last;
    runs.append(QStringLiteral("%1-%2").arg(i).arg(last));
  }
  return runs;
}

// The marks' blue ink, antialiased or not. The cell's own space is left out: without fonts,
// as under Wine's offscreen platform, Qt draws it as a black box across the marks' rows.
bool IsMarkInk(const QColor& pixel) {
  return pixel.blue() - pixel.red() >= 20 && ContrastRatio(pixel, Qt::white) >= 1.5;
}

// All nine pencil marks of a cell stand in three rows and three columns, with at least two
// clear pixels between rows and between columns: "8" above "6" never reads as one mark.
void Form1Test::marksStandInThreeRowsAndColumnsApart() {
  QVERIFY(showForm());
  const QImage image = squareWithAllMarks();
  QList<bool> rows(image.height(), false);
  QList<bool> columns(image.width(), false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsMarkInk(image.pixelColor(x, y))) rows[y] = columns[x] = true;
    }
  }
  for (const QStringList& runs : {Runs(rows), Runs(columns)}) {
    QCOMPARE(runs.size(), 3);
    for (int i = 1; i < 3; ++i) {
      const int gap = runs[i].section(QLatin1Char('-'), 0, 0).toInt() -
                      runs[i - 1].section(QLatin1Char('-'), 1, 1).toInt() - 1;
      QVERIFY2(gap >= 2, qPrintable(runs.join(QLatin1Char(' '))));
    }
  }
}

// The marks use the cell's square, not only its edit: they reach out past the edit above
// and below, across its whole width, and each row of them is at least 9 pixels high.
void Form1Test::marksSpreadOverTheWholeSquare() {
  QVERIFY(showForm());
  const QImage image = squareWithAllMarks();
  const TCellEdit* cell = form_->Board().Cell(5, 5);
  const QRect edit = cell->geometry().translated(-TGridBoard::CellSquare(5, 5).topLeft());
  QRect inked;
  QList<bool> rows(image.height(), false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!IsMarkInk(image.pixelColor(x, y))) continue;
      inked |= QRect(x, y, 1, 1);
      rows[y] = true;
    }
  }
  QVERIFY2(inked.left() <= edit.left() && inked.right() >= edit.right() &&
               inked.top() < edit.top() && inked.bottom() > edit.bottom(),
           qPrintable(QStringLiteral("marks over %1,%2 %3x%4")
                          .arg(inked.x())
                          .arg(inked.y())
                          .arg(inked.width())
                          .arg(inked.height())));
#ifdef Q_OS_WIN
  QSKIP("Wine's offscreen platform has no fonts: its marks are boxes of no set height");
#endif
  for (const QString& run : Runs(rows)) {
    const int height = run.section(QLatin1Char('-'), 1, 1).toInt() -
                       run.section(QLatin1Char('-'), 0, 0).toInt() + 1;
    QVERIFY2(height >= 9, qPrintable(Runs(rows).join(QLatin1Char(' '))));
  }
}

// A cell emptied with Delete is no blank to the search but a cell where no digit fits; it
// looks it, apart from a blank cell, until something is typed into it.
void Form1Test::emptiedCellIsMarked() {
  QVERIFY(showForm());
  form_->findChild<QPushButton*>(QStringLiteral("Start"))->setFocus();
  TCellEdit* emptied = form_->Board().Cell(2, 1);
  emptied->setText(QString());
  const QImage marked = SquareImage(*form_, 2, 1);
  QVERIFY(emptied->ShowsDeadEnd());
  QVERIFY(!form_->Board().Cell(3, 1)->ShowsDeadEnd());
  QVERIFY2(PixelsApartFrom(marked, Qt::white, 1.5) >= marked.width() * marked.height() / 4,
           "the emptied cell looks blank");

  emptied->setFocus();
  QTest::keyClick(emptied, '4');
  QVERIFY(!emptied->ShowsDeadEnd());
}

void Form1Test::messageBoxFitsItsTitle_data() {
  QTest::addColumn<QString>("caption");  // empty: a message with OK
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("withWindow");
  QTest::newRow("result") << ""
                          << "A solution found" << true;
  QTest::newRow("error") << ""
                         << "File access error" << true;
  QTest::newRow("question") << "Confirmation"
                            << "Are you sure to overwrite?" << true;
  QTest::newRow("before the window") << ""
                                     << "Program already open" << false;
}

// A window manager puts the title beside the window's icon and buttons and cuts it where
// it does not fit: the box must be as wide as its title in a bold title font plus the
// 170 pixels Windows takes for the icon and three buttons.
void Form1Test::messageBoxFitsItsTitle() {
  QFETCH(QString, caption);
  QFETCH(QString, text);
  QFETCH(bool, withWindow);
  if (withWindow) QVERIFY(showForm());
  QString title;
  int width = 0;
  QTimer poller;
  connect(&poller, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    title = box->windowTitle();
    width = box->width();
    box->reject();
  });
  poller.start(5);

  if (caption.isEmpty()) {
    ShowMessage(form_.get(), text);
  } else {
    AskYesNo(form_.get(), caption, text);
  }

  QCOMPARE(title, caption.isEmpty() ? QStringLiteral("Nonagrid") : caption);
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int wanted = QFontMetrics(titleFont).horizontalAdvance(title) + 170;
  QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 pixels wide").arg(width)));
}

void Form1Test::cellsStayLegibleOnADarkDesktop_data() {
  QTest::addColumn<bool>("darkFirst");
  QTest::newRow("dark desktop at start") << true;
  QTest::newRow("desktop turned dark later") << false;
}

// Black and red, the search's colours, on the cells' ground: at least the contrast WCAG
// asks of large text for red, which on white reaches 4:1 at best, and AAA's 7:1 for black.
// As drawn, an empty cell shows its light ground and a red digit red pixels.
void Form1Test::cellsStayLegibleOnADarkDesktop() {
  QFETCH(bool, darkFirst);
  if (darkFirst) QApplication::setPalette(DarkPalette());
  QVERIFY(showForm());
  if (!darkFirst) {
    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();  // the change reaches the widgets as an event
    QCOMPARE(form_->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
  }
  QLineEdit* redCell = form_->Board().Cell(2, 1);
  redCell->setText(QStringLiteral("8"));
  form_->SetCellColor(2, 1, kRed);
  form_->Board().Cell(3, 1)->setText(QStringLiteral("8"));
  form_->SetCellColor(3, 1, kBlack);
  QCOMPARE(form_->Board().Cell(4, 1)->palette().color(QPalette::Text), QColor(Qt::black));

  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const QImage square = SquareImage(*form_, c, r);
      const QColor ground = square.pixelColor(3, square.height() - 4);
      QVERIFY2(ContrastRatio(QColor(255, 0, 0), ground) >= 3.0, qPrintable(ground.name()));
      QVERIFY2(ContrastRatio(QColor(0, 0, 0), ground) >= 7.0, qPrintable(ground.name()));
    }
  }
  const QImage empty = SquareImage(*form_, 1, 1);
  const QColor middle = empty.pixelColor(empty.width() / 2, empty.height() / 2);
  QVERIFY2(ContrastRatio(QColor(0, 0, 0), middle) >= 7.0, qPrintable(middle.name()));
  const QImage red = SquareImage(*form_, 2, 1);
  int redPixels = 0;
  for (int y = 0; y < red.height(); ++y) {
    for (int x = 0; x < red.width(); ++x) {
      const QColor pixel = red.pixelColor(x, y);
      if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80) ++redPixels;
    }
  }
  QVERIFY2(redPixels >= 10, qPrintable(QString::number(redPixels)));
}

void Form1Test::startUpEmptiesEveryCellAndClearsStopFlag() {
  StopFlag = true;
  TForm1 form;
  form.FormCreate(TestGuard());
  QCOMPARE(StopFlag, false);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QString name = QStringLiteral("Edit%1").arg((r - 1) * 9 + c);
      QCOMPARE(form.Board().Cell(c, r), form.findChild<QLineEdit*>(name));
      QCOMPARE(form.Board().Cell(c, r)->text(), QStringLiteral(" "));
    }
  }
}

void Form1Test::closingSetsStopFlag() {
  QVERIFY(showForm());
  QCOMPARE(StopFlag, false);
  QVERIFY(form_->close());
  QCOMPARE(StopFlag, true);
  QVERIFY(!form_->isVisible());
}

// Keys as X11 delivers them: with their texts, control characters included.
void Form1Test::typing_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("focus");

  const int none = Qt::NoModifier;
  const int end = -1;
  QTest::newRow("5 replaces 3 and moves on") << 1 << "3" << end << int(Qt::Key_5) << none << "5"
                                             << "5"
                                             << "Edit2";
  QTest::newRow("keypad 5 too") << 1 << "3" << end << int(Qt::Key_5) << int(Qt::KeypadModifier)
                                << "5"
                                << "5"
                                << "Edit2";
  QTest::newRow("space empties and moves on")
      << 40 << "7" << end << int(Qt::Key_Space) << none << " "
      << " "
      << "Edit41";
  QTest::newRow("Edit9 moves on to Edit10") << 9 << " " << end << int(Qt::Key_4) << none << "4"
                                            << "4"
                                            << "Edit10";
  QTest::newRow("Edit81 moves on to Load") << 81 << " " << end << int(Qt::Key_9) << none << "9"
                                           << "9"
                                           << "Load";
  QTest::newRow("0 changes nothing") << 1 << "3" << end << int(Qt::Key_0) << none << "0"
                                     << "3"
                                     << "Edit1";
  QTest::newRow("a changes nothing") << 1 << "3" << end << int(Qt::Key_A) << none << "a"
                                     << "3"
                                     << "Edit1";
  QTest::newRow("punctuation changes nothing")
      << 1 << "3" << end << int(Qt::Key_Period) << none << "."
      << "3"
      << "Edit1";
  QTest::newRow("Backspace changes nothing")
      << 1 << "3" << end << int(Qt::Key_Backspace) << none << "\b"
      << "3"
      << "Edit1";
  QTest::newRow("Enter changes nothing") << 1 << "3" << end << int(Qt::Key_Return) << none << "\r"
                                         << "3"
                                         << "Edit1";
  QTest::newRow("Ctrl+V changes nothing")
      << 1 << "3" << end << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
      << "3"
      << "Edit1";
  QTest::newRow("Ctrl+5 changes nothing")
      << 1 << "3" << end << int(Qt::Key_5) << int(Qt::ControlModifier) << "5"
      << "3"
      << "Edit1";
  QTest::newRow("Delete empties the cell as the edit does")
      << 1 << "3" << 0 << int(Qt::Key_Delete) << none << "\x7f"
      << ""
      << "Edit1";
  QTest::newRow("Delete after the digit changes nothing")
      << 1 << "3" << end << int(Qt::Key_Delete) << none << "\x7f"
      << "3"
      << "Edit1";
  QTest::newRow("Tab moves on and keeps the text")
      << 1 << "3" << end << int(Qt::Key_Tab) << none << "\t"
      << "3"
      << "Edit2";
}

void Form1Test::typing() {
  QFETCH(int, cell);
  QFETCH(QString, before);
  QFETCH(int, cursor);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, after);
  QFETCH(QString, focus);

  QVERIFY(showForm());
  auto* edit = form_->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(cell));
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->setText(before);
  if (cursor >= 0) edit->setCursorPosition(cursor);

  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

  QCOMPARE(edit->text(), after);
  QVERIFY(QApplication::focusWidget() != nullptr);
  QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// Typing moves the focus on as Tab does, and a cell reached by Tab has its text selected.
void Form1Test::deleteEmptiesACellReachedByTyping() {
  QVERIFY(showForm());
  form_->Board().Cell(2, 1)->setText(QStringLiteral("3"));
  form_->Board().Cell(1, 1)->setFocus();
  QTest::keyClick(form_->Board().Cell(1, 1), '5');
  QCOMPARE(QApplication::focusWidget(), form_->Board().Cell(2, 1));

  QTest::keyClick(form_->Board().Cell(2, 1), Qt::Key_Delete);

  QCOMPARE(form_->Board().Cell(2, 1)->text(), QString());
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::Form1Test)
#include "form1_test.moc"
