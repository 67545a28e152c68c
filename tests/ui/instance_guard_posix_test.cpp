// The guard's lock file lives in the user's runtime directory, so users do not meet.
#include <QTemporaryDir>
#include <QTest>

#include "guard_holder.h"

namespace nonagrid::test {

class InstanceGuardPosixTest : public QObject {
  Q_OBJECT

 private slots:
  void guardsOfOtherUsersDoNotInterfere();
};

// Another user has another runtime directory.
void InstanceGuardPosixTest::guardsOfOtherUsersDoNotInterfere() {
  QTemporaryDir mine;
  QTemporaryDir theirs;
  Holder first;
  QCOMPARE(first.takeGuard(mine.path()), QByteArray("taken"));
  Holder other;
  QCOMPARE(other.takeGuard(theirs.path()), QByteArray("taken"));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardPosixTest)
#include "instance_guard_posix_test.moc"
