// Starts the real program on a private X server and watches its windows from outside.
#include <algorithm>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "x11_display.h"

namespace nonagrid::test {
namespace {

constexpr int kWaitMs = 30000;
const QString kMainTitle = QStringLiteral("Nonagrid 1.01");

// A copy of the program, killed when the test is done with it.
class ProgramCopy : public QProcess {
 public:
  ~ProgramCopy() override {
    kill();
    waitForFinished(kWaitMs);
  }
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void secondCopyOnlyShowsItsMessage();
  void killedCopyLetsTheNextOneStart();
  void closingTheWindowExitsWithZero();

 private:
  // Starts nonagrid on the test's display with the guard kept in runtimeDir.
  void start(QProcess& program, const QTemporaryDir& runtimeDir);
  // Waits for a viewable top-level window of the process that satisfies wanted.
  std::optional<TopWindow> waitForWindow(const QProcess& program,
                                         const std::function<bool(const TopWindow&)>& wanted);
  std::optional<TopWindow> waitForMainWindow(const QProcess& program);
  bool showsMainWindow(const QProcess& program) const;

  VirtualDisplay display_;
  std::optional<X11Client> client_;
};

void StartupTest::initTestCase() {
  QVERIFY2(!display_.name().isEmpty(), "Xvfb could not be started");
  client_.emplace(display_.name());
  QVERIFY(client_->connected());
}

void StartupTest::start(QProcess& program, const QTemporaryDir& runtimeDir) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_.name());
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

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::StartupTest)
#include "startup_test.moc"
