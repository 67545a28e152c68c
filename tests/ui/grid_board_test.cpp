// The window's board: its cells' places, and which cell a point of the window falls in.
#include "ui/grid_board.h"

#include <memory>

#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTest>

#include "ui/board_colours.h"
#include "ui/form1.h"
#include "window_test_support.h"

// QFETCH and addColumn carry the optional through QVariant, so its type must be declared as a
// metatype. The macro specialises a Qt template and has to stand at global scope, outside the
// namespaces below.
Q_DECLARE_METATYPE(std::optional<nonagrid::TCellPlace>)

namespace nonagrid::test {
namespace {

// Comparing text lets a failed QCOMPARE print both places: column 4, row 1 reads "(4, 1)", and an
// empty optional reads "none".
QString Describe(const std::optional<TCellPlace>& place) {
  return place ? QStringLiteral("(%1, %2)").arg(place->c).arg(place->r) : QStringLiteral("none");
}

}  // namespace

// Checks the board's fixed geometry, given in window coordinates by static calls on TGridBoard,
// against the widgets of a real form: first the painted pixels, then the edits, then chosen points
// and the outer edge. The last test goes the other way, from a cell's widget back to its place.
class GridBoardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void squaresAreTheGroundBetweenTheLines();
  void everyEditLiesInItsOwnSquare();
  void pointsFindTheirCell_data();
  void pointsFindTheirCell();
  void boardCoversItsFrameAndNoMore();
  void eachCellIsFoundByItsPlace();

 private:
  std::unique_ptr<TForm1> form_;
};

// Qt Test runs this before each test function, and before each data row, so no test sees a window
// another has used.
void GridBoardTest::init() {
  form_ = std::make_unique<TForm1>();
  form_->FormCreate(TestGuard());
}

void GridBoardTest::cleanup() { form_.reset(); }

// Each square is the board's white out to the lines around it, and the pixel beyond each of
// its edges is a line or the frame: the squares are exactly the room the lines leave.
void GridBoardTest::squaresAreTheGroundBetweenTheLines() {
  QWidget* ground = form_->findChild<QWidget*>(QStringLiteral("BoardGround"));
  QVERIFY(ground != nullptr);
  const QImage image = ground->grab().toImage();
  // The grabbed image starts at the widget's own corner while CellSquare counts from the window's,
  // so colourAt subtracts this offset. It also takes one image pixel for one window unit.
  const QPoint offset = ground->pos();
  const auto colourAt = [&](int x, int y) {
    return image.pixelColor(x - offset.x(), y - offset.y());
  };
  // Mismatches are gathered instead of stopping at the first, and the final check prints up to ten
  // of them.
  QStringList wrong;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QRect square = TGridBoard::CellSquare(c, r);
      // QRect's bottom() and right() are the last pixels inside, hence <= here and the + 1 for the
      // points beyond.
      for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
          if (colourAt(x, y) != kBoardGround)
            wrong.append(QStringLiteral("ground %1,%2").arg(x).arg(y));
        }
      }
      const QPoint middle = square.center();
      // One point per side, level with the square's middle, keeps clear of the corners where lines
      // cross.
      const QPoint beyond[] = {{square.left() - 1, middle.y()},
                               {square.right() + 1, middle.y()},
                               {middle.x(), square.top() - 1},
                               {middle.x(), square.bottom() + 1}};
      for (const QPoint& point : beyond) {
        if (colourAt(point.x(), point.y()) == kBoardGround)
          wrong.append(QStringLiteral("no line %1,%2").arg(point.x()).arg(point.y()));
      }
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QStringLiteral("; "))));
}

void GridBoardTest::everyEditLiesInItsOwnSquare() {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const QRect edit = form_->Board().Cell(c, r)->geometry();
      QVERIFY(TGridBoard::CellSquare(c, r).contains(edit));
      // The two opposite corners are the edit's extreme pixels, so an edit reaching onto a line or
      // into a neighbour would show here.
      QCOMPARE(Describe(TGridBoard::CellAt(edit.topLeft())), Describe(TCellPlace{c, r}));
      QCOMPARE(Describe(TGridBoard::CellAt(edit.bottomRight())), Describe(TCellPlace{c, r}));
    }
  }
}

// Points in window coordinates. Column 1 spans 18..51 and column 2 53..84, with the cell
// line at 52; the box line after column 3 covers 126 and 127. Row 1 spans 17..56, and the
// box line after row 3 covers 136 and 137.
void GridBoardTest::pointsFindTheirCell_data() {
  // The column names and types must match the QFETCH calls in pointsFindTheirCell.
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<std::optional<TCellPlace>>("place");
  using Place = std::optional<TCellPlace>;
  QTest::newRow("the board's top left corner") << QPoint(18, 17) << Place({1, 1});
  QTest::newRow("the ground left of the first edit") << QPoint(20, 30) << Place({1, 1});
  QTest::newRow("the last pixel before a cell line") << QPoint(51, 30) << Place({1, 1});
  QTest::newRow("a cell line") << QPoint(52, 30) << Place();
  QTest::newRow("the first pixel after a cell line") << QPoint(53, 30) << Place({2, 1});
  QTest::newRow("a box line") << QPoint(126, 30) << Place();
  QTest::newRow("the box line's second pixel") << QPoint(127, 30) << Place();
  QTest::newRow("just after a box line") << QPoint(128, 30) << Place({4, 1});
  // x = 30 lies in column 1, but y = 136 is on the line below row 3: both coordinates must fall in
  // a square.
  QTest::newRow("the middle of a separator bar's line across") << QPoint(30, 136) << Place();
  QTest::newRow("the board's bottom right corner") << QPoint(353, 395) << Place({9, 9});
  // y = 17 is already row 1, but x = 17 is one pixel left of column 1, so there is no cell.
  QTest::newRow("the frame") << QPoint(17, 17) << Place();
  QTest::newRow("beyond the board") << QPoint(400, 200) << Place();
}

void GridBoardTest::pointsFindTheirCell() {
  QFETCH(QPoint, point);
  QFETCH(std::optional<TCellPlace>, place);
  QCOMPARE(Describe(TGridBoard::CellAt(point)), Describe(place));
}

// The board's menu opens on the board, its frame included, and nowhere else.
void GridBoardTest::boardCoversItsFrameAndNoMore() {
  const QRect ground = form_->findChild<QWidget*>(QStringLiteral("BoardGround"))->geometry();
  QVERIFY(TGridBoard::Contains(ground.topLeft()));
  QVERIFY(TGridBoard::Contains(ground.bottomRight()));
  // One pixel out to the left, then one pixel down, since topLeft() and bottomRight() are
  // themselves inside the rectangle.
  QVERIFY(!TGridBoard::Contains(ground.topLeft() - QPoint(1, 0)));
  QVERIFY(!TGridBoard::Contains(ground.bottomRight() + QPoint(0, 1)));
}

void GridBoardTest::eachCellIsFoundByItsPlace() {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      // A round trip through the widget: swapped column and row would turn (2, 1) into (1, 2) and
      // fail.
      QCOMPARE(Describe(form_->Board().PlaceOf(form_->Board().Cell(c, r))),
               Describe(TCellPlace{c, r}));
    }
  }
  // A widget that is not one of the cells has no place, which PlaceOf reports as an empty
  // optional.
  QCOMPARE(
      Describe(form_->Board().PlaceOf(form_->findChild<QPushButton*>(QStringLiteral("Start")))),
      Describe(std::nullopt));
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::GridBoardTest)
#include "grid_board_test.moc"
