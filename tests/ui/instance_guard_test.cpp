// The single-instance guard between real processes.
#include "ui/instance_guard.h"

#include <QTemporaryDir>
#include <QTest>

#include "guard_holder.h"

namespace nonagrid::test {

class InstanceGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void secondProcessIsRefusedWhileTheFirstRuns();
  void killedHolderLetsTheNextOneIn();
  void holderMayTakeItAgain();
  void laterCopyAsksTheHolderToComeForward();
};

void InstanceGuardTest::secondProcessIsRefusedWhileTheFirstRuns() {
  QTemporaryDir runtimeDir;
  Holder first;
  QCOMPARE(first.takeGuard(runtimeDir.path()), QByteArray("taken"));
  Holder second;
  QCOMPARE(second.takeGuard(runtimeDir.path()), QByteArray("refused"));
  // waitForFinished() is false for a process already seen to finish while its answer was read.
  QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(kWaitMs));
  QCOMPARE(first.state(), QProcess::Running);
}

void InstanceGuardTest::killedHolderLetsTheNextOneIn() {
  QTemporaryDir runtimeDir;
  Holder first;
  QCOMPARE(first.takeGuard(runtimeDir.path()), QByteArray("taken"));
  first.kill();  // SIGKILL, or TerminateProcess on Windows: no chance to clean up
  QVERIFY(first.waitForFinished(kWaitMs));
  QCOMPARE(first.exitStatus(), QProcess::CrashExit);

  Holder next;
  QCOMPARE(next.takeGuard(runtimeDir.path()), QByteArray("taken"));
}

// The guard this test process takes itself: one for the whole process, so every test that
// takes it in process takes the same.
QByteArray InProcessGuard() { return (TestGuardName() + QStringLiteral(" in process")).toUtf8(); }

void InstanceGuardTest::holderMayTakeItAgain() {
  const QByteArray guard = InProcessGuard();
  QVERIFY(TakeInstanceGuard(guard.constData()));
  QVERIFY(TakeInstanceGuard(guard.constData()));
}

// A refused copy asks the holder to come forward, which learns it in its event loop.
void InstanceGuardTest::laterCopyAsksTheHolderToComeForward() {
  const QByteArray guard = InProcessGuard();
  QVERIFY(TakeInstanceGuard(guard.constData()));
  int asked = 0;
  QObject owner;
  WatchLaterStarts(&owner, [&asked] { ++asked; });
  QTemporaryDir runtimeDir;
  // Requests that come together are answered once.
  for (const QString& folder : {runtimeDir.path(), QString()}) {
    const int before = asked;
    Holder later(QString::fromUtf8(guard));
    QCOMPARE(later.takeGuard(folder), QByteArray("refused"));
    QTRY_COMPARE(asked, before + 1);
  }
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardTest)
#include "instance_guard_test.moc"
