// Starts the real program on a private X server, drives it and watches its windows from
// outside.
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "x11_display.h"

namespace nonagrid::test {
namespace {

constexpr int kWaitMs = 30000;
const QString kMainTitle = QStringLiteral("Nonagrid 1.01");

// A puzzle without a solution whose search runs for hours here: the "impossible" puzzle
// of Peter Norvig's essay "Solving Every Sudoku Puzzle" (norvig.com/sudoku.html).
constexpr char kEndlessPuzzle[] =
    ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........";

// Areas of the main window, in its own coordinates.
const QRect kGridArea(23, 24, 326, 364);
const QRect kSpeedArea(229, 400, 214, 10);

// A copy of the program, killed when the test is done with it.
class ProgramCopy : public QProcess {
 public:
  ~ProgramCopy() override {
    kill();
    waitForFinished(kWaitMs);
  }
};

// An X display that takes connections and never answers them, as a display far away or
// stuck does: X clients find it under the abstract name of display :number.
class SilentDisplay {
 public:
  SilentDisplay() {
    for (int number = 900; number < 1000 && socket_ < 0; ++number) {
      const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, name.data(), name.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
          ::listen(fd, 8) == 0) {
        socket_ = fd;
        name_ = QStringLiteral(":%1").arg(number);
      } else {
        ::close(fd);
      }
    }
  }
  ~SilentDisplay() {
    if (socket_ >= 0) ::close(socket_);
  }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  // Empty when no display number was free.
  const QString& name() const { return name_; }

 private:
  int socket_ = -1;
  QString name_;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void secondCopyOnlyShowsItsMessage();
  void secondCopyBringsTheFirstForward();
  void killedCopyLetsTheNextOneStart();
  void closingTheWindowExitsWithZero();
  void endingExitsWithZero_data();
  void endingExitsWithZero();
  void terminationSignalCancelsTheSaveDialog();
  void terminationSignalWhileTheDisplayIsSilent();
  void displayThatCannotBeOpenedGivesOneLine();

 private:
  // Starts nonagrid on the test's display (or on display) with runtimeDir as its runtime
  // directory.
  void start(QProcess& program, const QTemporaryDir& runtimeDir, const QString& display = {});
  // Waits for a viewable top-level window of the process that satisfies wanted.
  std::optional<TopWindow> waitForWindow(const QProcess& program,
                                         const std::function<bool(const TopWindow&)>& wanted);
  std::optional<TopWindow> waitForMainWindow(const QProcess& program);
  bool showsMainWindow(const QProcess& program) const;
  // Waits until the area of the window has stopped changing; returns its last picture.
  QByteArray waitForSteadyPicture(unsigned long window, const QRect& area) const;
  // Waits until the area of the window no longer shows picture.
  bool waitForChange(unsigned long window, const QRect& area, const QByteArray& picture,
                     int waitMs = kWaitMs) const;
  // Types a puzzle whose search never ends in time into the main window of program and
  // starts it at speed; returns false when it did not start.
  bool startEndlessSearch(const QProcess& program, unsigned long window, int speed);
  // Waits for program to end; checks that it ended with exit code 0 and showed no window
  // but its main window meanwhile.
  void expectEndWithZeroAndNoMessage(QProcess& program);

  VirtualDisplay display_;
  std::optional<X11Client> client_;
};

void StartupTest::initTestCase() {
  QVERIFY2(!display_.name().isEmpty(), "Xvfb could not be started");
  client_.emplace(display_.name());
  QVERIFY(client_->connected());
}

void StartupTest::start(QProcess& program, const QTemporaryDir& runtimeDir,
                        const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display.isEmpty() ? display_.name() : display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(NONAGRID_BINARY), {});
  QVERIFY(program.waitForStarted());
}

std::optional<TopWindow> StartupTest::waitForWindow(
    const QProcess& program, const std::function<bool(const TopWindow&)>& wanted) {
  const QDeadlineTimer deadline(kWaitMs);
  while (!deadline.hasExpired() && program.state() == QProcess::Running) {
    for (const TopWindow& window : client_->topWindows()) {
      if (window.viewable && window.pid == program.processId() && wanted(window)) return window;
    }
    QThread::msleep(20);
    QCoreApplication::processEvents();
  }
  return std::nullopt;
}

std::optional<TopWindow> StartupTest::waitForMainWindow(const QProcess& program) {
  return waitForWindow(program, [](const TopWindow& window) { return window.title == kMainTitle; });
}

bool StartupTest::showsMainWindow(const QProcess& program) const {
  const QList<TopWindow> windows = client_->topWindows();
  return std::any_of(windows.begin(), windows.end(), [&program](const TopWindow& window) {
    return window.viewable && window.pid == program.processId() && window.title == kMainTitle;
  });
}

void StartupTest::secondCopyOnlyShowsItsMessage() {
  QTemporaryDir runtimeDir;
  ProgramCopy first;
  start(first, runtimeDir);
  QVERIFY(waitForMainWindow(first));

  ProgramCopy second;
  start(second, runtimeDir);
  const std::optional<TopWindow> message =
      waitForWindow(second, [](const TopWindow&) { return true; });
  QVERIFY2(message, "the second copy showed no window");
  QCOMPARE(message->title, QStringLiteral("Nonagrid"));
  QVERIFY(!showsMainWindow(second));

  client_->pressReturn(message->id);
  QVERIFY(second.waitForFinished(kWaitMs));
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);

  QCOMPARE(first.state(), QProcess::Running);
  QVERIFY(showsMainWindow(first));
}

// Once its message is closed, the second copy has the first raise its window over whatever
// covered it.
void StartupTest::secondCopyBringsTheFirstForward() {
  QTemporaryDir runtimeDir;
  ProgramCopy first;
  start(first, runtimeDir);
  const std::optional<TopWindow> window = waitForMainWindow(first);
  QVERIFY(window);
  const unsigned long cover = client_->cover(QRect(0, 0, 2000, 2000));
  const auto stackedAbove = [this](unsigned long upper, unsigned long lower) {
    const QList<TopWindow> windows = client_->topWindows();  // from the bottom up
    const auto at = [&windows](unsigned long id) {
      return std::find_if(windows.begin(), windows.end(),
                          [id](const TopWindow& shown) { return shown.id == id; });
    };
    return at(lower) < at(upper) && at(upper) != windows.end();
  };
  QVERIFY(stackedAbove(cover, window->id));

  ProgramCopy second;
  start(second, runtimeDir);
  const std::optional<TopWindow> message =
      waitForWindow(second, [](const TopWindow&) { return true; });
  QVERIFY2(message, "the second copy showed no window");
  client_->pressReturn(message->id);
  QVERIFY(second.waitForFinished(kWaitMs));

  QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(window->id, cover), kWaitMs);
  client_->destroy(cover);
}

void StartupTest::killedCopyLetsTheNextOneStart() {
  QTemporaryDir runtimeDir;
  ProgramCopy first;
  start(first, runtimeDir);
  QVERIFY(waitForMainWindow(first));
  first.kill();
  QVERIFY(first.waitForFinished(kWaitMs));

  ProgramCopy next;
  start(next, runtimeDir);
  QVERIFY2(waitForMainWindow(next), "the next copy did not show its window");
}

void StartupTest::closingTheWindowExitsWithZero() {
  QTemporaryDir runtimeDir;
  ProgramCopy program;
  start(program, runtimeDir);
  const std::optional<TopWindow> window = waitForMainWindow(program);
  QVERIFY(window);
  client_->requestClose(window->id);
  QVERIFY(program.waitForFinished(kWaitMs));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
}

QByteArray StartupTest::waitForSteadyPicture(unsigned long window, const QRect& area) const {
  constexpr int kSteadyLooks = 3;
  QByteArray picture = client_->grab(window, area);
  int sameLooks = 0;
  const QDeadlineTimer deadline(kWaitMs);
  while (sameLooks < kSteadyLooks && !deadline.hasExpired()) {
    QThread::msleep(100);
    const QByteArray next = client_->grab(window, area);
    sameLooks = next == picture ? sameLooks + 1 : 0;
    picture = next;
  }
  return picture;
}

bool StartupTest::waitForChange(unsigned long window, const QRect& area, const QByteArray& picture,
                                int waitMs) const {
  const QDeadlineTimer deadline(waitMs);
  while (!deadline.hasExpired()) {
    if (client_->grab(window, area) != picture) return true;
    QThread::msleep(20);
  }
  return false;
}

bool StartupTest::startEndlessSearch(const QProcess& program, unsigned long id, int speed) {
  const QByteArray emptyGrid = waitForSteadyPicture(id, kGridArea);

  client_->focus(id);
  client_->typeText(
      id, QString::fromLatin1(kEndlessPuzzle).replace(QLatin1Char('.'), QLatin1Char(' ')));
  // Typing into Edit81 moved the focus on to Load; Start and then the speed control follow.
  client_->pressKey(id, "Tab");
  client_->pressKey(id, "Tab");
  if (speed == 0) {
    const QByteArray at20 = waitForSteadyPicture(id, kSpeedArea);
    client_->pressKey(id, "Home");
    if (!waitForChange(id, kSpeedArea, at20)) {
      qWarning("the speed control did not move to 0");
      return false;
    }
  }
  client_->pressKey(id, "Tab", true);
  if (!waitForChange(id, kGridArea, emptyGrid)) {
    qWarning("the puzzle was not typed");
    return false;
  }
  const QByteArray typed = waitForSteadyPicture(id, kGridArea);

  client_->pressKey(id, "space");
  return waitForChange(id, kGridArea, typed) && program.state() == QProcess::Running;
}

void StartupTest::expectEndWithZeroAndNoMessage(QProcess& program) {
  bool otherWindowShown = false;
  const QDeadlineTimer deadline(kWaitMs);
  while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    for (const TopWindow& shown : client_->topWindows()) {
      if (shown.viewable && shown.pid == program.processId() && shown.title != kMainTitle) {
        otherWindowShown = true;
      }
    }
    program.waitForFinished(20);
  }
  QCOMPARE(program.state(), QProcess::NotRunning);
  QVERIFY2(!otherWindowShown, "a message was shown");
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
}

void StartupTest::endingExitsWithZero_data() {
  QTest::addColumn<int>("signal");   // 0 for the window's close button
  QTest::addColumn<int>("speed");    // of the search under way; -1 for none
  QTest::addColumn<bool>("paused");  // with Ctrl+Shift+P before the end is asked for
  QTest::newRow("close at speed 0: no wait between boards") << 0 << 0 << false;
  QTest::newRow("close at speed 20: 200 ms a board") << 0 << 20 << false;
  QTest::newRow("close while paused at speed 0") << 0 << 0 << true;
  QTest::newRow("close while paused at speed 100") << 0 << 100 << true;
  QTest::newRow("SIGTERM idle") << SIGTERM << -1 << false;
  QTest::newRow("SIGHUP idle") << SIGHUP << -1 << false;
  QTest::newRow("SIGINT idle") << SIGINT << -1 << false;
  QTest::newRow("SIGTERM at speed 0") << SIGTERM << 0 << false;
  QTest::newRow("SIGHUP at speed 20") << SIGHUP << 20 << false;
  QTest::newRow("SIGINT at speed 0") << SIGINT << 0 << false;
  QTest::newRow("SIGTERM while paused at speed 0") << SIGTERM << 0 << true;
}

// Closing the window, or a signal that asks the program to end, idle or during a search
// that never ends in time: the program must end at once, with exit code 0 and no result
// message.
void StartupTest::endingExitsWithZero() {
  QFETCH(int, signal);
  QFETCH(int, speed);
  QFETCH(bool, paused);
  QTemporaryDir runtimeDir;
  ProgramCopy program;
  start(program, runtimeDir);
  const std::optional<TopWindow> window = waitForMainWindow(program);
  QVERIFY(window);
  if (speed >= 0) {
    QVERIFY2(startEndlessSearch(program, window->id, speed), "the search did not start");
  }
  if (paused) {
    client_->pressKey(window->id, "p", true, true);
    const QByteArray still = waitForSteadyPicture(window->id, kGridArea);
    QVERIFY2(!waitForChange(window->id, kGridArea, still, 1000), "the search did not pause");
  }
  if (signal == 0) {
    client_->requestClose(window->id);
  } else {
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
  }
  expectEndWithZeroAndNoMessage(program);
}

void StartupTest::terminationSignalCancelsTheSaveDialog() {
  QTemporaryDir runtimeDir;
  QTemporaryDir workingDir;
  ProgramCopy program;
  program.setWorkingDirectory(workingDir.path());
  start(program, runtimeDir);
  const std::optional<TopWindow> window = waitForMainWindow(program);
  QVERIFY(window);
  // Save comes last in the tab order, just before the first cell, which has the focus.
  client_->focus(window->id);
  client_->pressKey(window->id, "Tab", true);
  client_->pressKey(window->id, "space");
  const std::optional<TopWindow> dialog =
      waitForWindow(program, [](const TopWindow& shown) { return shown.title != kMainTitle; });
  QVERIFY2(dialog, "the Save dialog did not open");
  QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
  QVERIFY(program.waitForFinished(kWaitMs));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QCOMPARE(QDir(workingDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The program may wait seconds for a slow display before it has a window; a signal that asks
// it to end meanwhile must end it with exit code 0 all the same.
void StartupTest::terminationSignalWhileTheDisplayIsSilent() {
  const SilentDisplay silent;
  QVERIFY2(!silent.name().isEmpty(), "no free display number");
  QTemporaryDir runtimeDir;
  ProgramCopy program;
  start(program, runtimeDir, silent.name());
  // Long past the program's start, well before the client gives up on the display.
  QTest::qWait(500);
  QCOMPARE(program.state(), QProcess::Running);
  QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
  QVERIFY(program.waitForFinished(kWaitMs));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
}

// Where no display answers at the name, the program says which display it tried in one line
// and ends with status 1, as a program that cannot start does.
void StartupTest::displayThatCannotBeOpenedGivesOneLine() {
  const QString nowhere = QStringLiteral(":31987");
  QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X31987")));
  QTemporaryDir runtimeDir;
  ProgramCopy program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), nowhere);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(NONAGRID_BINARY), {});
  QVERIFY(program.waitForFinished(kWaitMs));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 1);
  QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
           QStringLiteral("nonagrid: cannot open display %1\n").arg(nowhere));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::StartupTest)
#include "startup_test.moc"
