// The single-instance guard between real processes.
#include "ui/instance_guard.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace nonagrid::test {
namespace {

constexpr int kWaitMs = 30000;

// A process that tries to take the guard; one that got it lets go when this is destroyed.
class Holder : public QProcess {
 public:
  ~Holder() override {
    closeWriteChannel();
    waitForFinished(kWaitMs);
  }

  // Starts with the guard kept in runtimeDir and returns the holder's answer.
  QByteArray takeGuard(const QString& runtimeDir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    setProcessEnvironment(environment);
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcess::start(QStringLiteral(GUARD_HOLDER_BINARY), {});
    if (!waitForStarted(kWaitMs)) return "not started";
    while (!canReadLine() && waitForReadyRead(kWaitMs)) {
    }
    return readLine().trimmed();
  }
};

}  // namespace

class InstanceGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void secondProcessIsRefusedWhileTheFirstRuns();
  void killedHolderLetsTheNextOneIn();
  void guardsOfOtherUsersDoNotInterfere();
  void holderMayTakeItAgain();
};

void InstanceGuardTest::secondProcessIsRefusedWhileTheFirstRuns() {
  QTemporaryDir runtimeDir;
  Holder first;
  QCOMPARE(first.takeGuard(runtimeDir.path()), QByteArray("taken"));
  Holder second;
  QCOMPARE(second.takeGuard(runtimeDir.path()), QByteArray("refused"));
  QVERIFY(second.waitForFinished(kWaitMs));
  QCOMPARE(first.state(), QProcess::Running);
}

void InstanceGuardTest::killedHolderLetsTheNextOneIn() {
  QTemporaryDir runtimeDir;
  Holder first;
  QCOMPARE(first.takeGuard(runtimeDir.path()), QByteArray("taken"));
  first.kill();  // SIGKILL: the holder gets no chance to clean up
  QVERIFY(first.waitForFinished(kWaitMs));
  QCOMPARE(first.exitStatus(), QProcess::CrashExit);

  Holder next;
  QCOMPARE(next.takeGuard(runtimeDir.path()), QByteArray("taken"));
}

// Another user has another runtime directory.
void InstanceGuardTest::guardsOfOtherUsersDoNotInterfere() {
  QTemporaryDir mine;
  QTemporaryDir theirs;
  Holder first;
  QCOMPARE(first.takeGuard(mine.path()), QByteArray("taken"));
  Holder other;
  QCOMPARE(other.takeGuard(theirs.path()), QByteArray("taken"));
}

void InstanceGuardTest::holderMayTakeItAgain() {
  QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  QVERIFY(TakeInstanceGuard(kInstanceGuardName));
  QVERIFY(TakeInstanceGuard(kInstanceGuardName));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardTest)
#include "instance_guard_test.moc"
