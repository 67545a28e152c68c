// On Windows the guard is the named mutex "Program open check by Ryl", which other programs
// may look for: it exists exactly while a copy holds it, and a killed copy leaves it
// abandoned, which the next copy takes over.
#include <QTest>
#include <windows.h>

#include "guard_holder.h"

namespace nonagrid::test {
namespace {

const QString kProgramGuard = QStringLiteral("Program open check by Ryl");

bool MutexExists() {
  const HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, "Program open check by Ryl");
  if (mutex == nullptr) return false;
  CloseHandle(mutex);
  return true;
}

}  // namespace

class InstanceGuardWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void holderKeepsTheNamedMutex();
  void terminatedHolderLetsTheNextOneIn();
};

void InstanceGuardWindowsTest::holderKeepsTheNamedMutex() {
  QVERIFY(!MutexExists());
  {
    Holder first(kProgramGuard);
    QCOMPARE(first.takeGuard({}), QByteArray("taken"));
    QVERIFY(MutexExists());
  }
  QVERIFY(!MutexExists());
}

void InstanceGuardWindowsTest::terminatedHolderLetsTheNextOneIn() {
  Holder first(kProgramGuard);
  QCOMPARE(first.takeGuard({}), QByteArray("taken"));
  const HANDLE process =
      OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(first.processId()));
  QVERIFY(process != nullptr);
  QVERIFY(TerminateProcess(process, 1));
  CloseHandle(process);
  QVERIFY(first.waitForFinished(kWaitMs));
  Holder next(kProgramGuard);
  QCOMPARE(next.takeGuard({}), QByteArray("taken"));
  Holder third(kProgramGuard);
  QCOMPARE(third.takeGuard({}), QByteArray("refused"));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardWindowsTest)
#include "instance_guard_windows_test.moc"
