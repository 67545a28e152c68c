// Where the window opens: at its place when it fits the screen, frame included, otherwise
// moved the least distance that shows it whole. Screens are given in logical pixels, the
// physical size divided by the scaling, as Qt reports them.
#include "ui/window_place.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

namespace nonagrid::test {

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void place_data();
  void place();
};

void WindowPlaceTest::place_data() {
  QTest::addColumn<QRect>("available");  // the screen without its panels
  QTest::addColumn<QSize>("frame");      // the client area 459 x 425 and the decoration
  QTest::addColumn<QPoint>("place");

  const QSize openbox(461, 446);  // 1-pixel borders and a 20-pixel title bar
  QTest::newRow("1920x1080 at 100%, task bar below")
      << QRect(0, 0, 1920, 1040) << openbox << QPoint(460, 142);
  QTest::newRow("1280x1024 at 100%") << QRect(0, 0, 1280, 1024) << openbox << QPoint(460, 142);
  QTest::newRow("fits to the pixel") << QRect(0, 0, 921, 588) << openbox << QPoint(460, 142);
  QTest::newRow("a pixel short each way") << QRect(0, 0, 920, 587) << openbox << QPoint(459, 141);
  QTest::newRow("1280x1024 at 150%: moves left only")
      << QRect(0, 0, 853, 683) << QSize(461, 439) << QPoint(392, 142);
  QTest::newRow("1280x1024 at 200%: moves left and up")
      << QRect(0, 0, 640, 512) << QSize(461, 436) << QPoint(179, 76);
  QTest::newRow("1366x768 at 125%, panel below: moves up only")
      << QRect(0, 0, 1093, 584) << QSize(463, 455) << QPoint(460, 129);
  QTest::newRow("800x600 with a panel on top: moves left only")
      << QRect(0, 28, 800, 572) << openbox << QPoint(339, 142);
  QTest::newRow("panel on top, 200%: held below it")
      << QRect(0, 14, 400, 286) << openbox << QPoint(0, 14);
  QTest::newRow("second screen to the right: moves onto it")
      << QRect(1920, 0, 1280, 1024) << openbox << QPoint(1920, 142);
  QTest::newRow("screen left of the first, 3840 wide at 200%")
      << QRect(-1920, 0, 1920, 1080) << openbox << QPoint(-461, 142);
  QTest::newRow("smaller than the window: top left corner shown")
      << QRect(0, 0, 400, 300) << openbox << QPoint(0, 0);
}

void WindowPlaceTest::place() {
  QFETCH(QRect, available);
  QFETCH(QSize, frame);
  QFETCH(QPoint, place);
  const QPoint placed = WindowPlace(available, frame, QPoint(460, 142));
  QCOMPARE(placed, place);
  // Whole wherever it fits.
  if (frame.width() <= available.width() && frame.height() <= available.height())
    QVERIFY(available.contains(QRect(placed, frame)));
}

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::WindowPlaceTest)
#include "window_place_test.moc"
