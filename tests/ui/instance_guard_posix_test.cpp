// The guard is one per user: the environment does not change it, and other users' copies
// neither take nor block it.
#include <sys/types.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "guard_holder.h"

namespace nonagrid::test {

class InstanceGuardPosixTest : public QObject {
  Q_OBJECT

 private slots:
  void runtimeDirectoryDoesNotMatter_data();
  void runtimeDirectoryDoesNotMatter();
  void guardsOfOtherUsersDoNotInterfere();
};

// "temporary" stands for a fresh folder of the test's own.
void InstanceGuardPosixTest::runtimeDirectoryDoesNotMatter_data() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  const QString temporary = QStringLiteral("temporary");
  QTest::newRow("another folder") << temporary << QStringLiteral("/tmp");
  QTest::newRow("unset") << temporary << QString();
  // Nothing can be created under /proc, not even by root.
  QTest::newRow("unwritable") << QStringLiteral("/proc") << QStringLiteral("/proc");
  QTest::newRow("missing") << QStringLiteral("/nonexistent/runtime") << temporary;
}

void InstanceGuardPosixTest::runtimeDirectoryDoesNotMatter() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  const QTemporaryDir temporary;
  const auto folder = [&temporary](const QString& name) {
    return name == QStringLiteral("temporary") ? temporary.path() : name;
  };
  Holder holder;
  QCOMPARE(holder.takeGuard(folder(first)), QByteArray("taken"));
  Holder next;
  QCOMPARE(next.takeGuard(folder(second)), QByteArray("refused"));
}

// Runs the holder as the unprivileged user nobody; root only.
class OtherUserHolder : public Holder {
 public:
  OtherUserHolder() {
    setChildProcessModifier([] {
      constexpr uid_t kNobody = 65534;
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    });
  }
};

void InstanceGuardPosixTest::guardsOfOtherUsersDoNotInterfere() {
  if (::geteuid() != 0) QSKIP("another user's copy can only be started by root");
  if (!QFileInfo(QStringLiteral(GUARD_HOLDER_BINARY)).isExecutable()) QSKIP("no holder");
  {
    OtherUserHolder theirs;
    const QByteArray answer = theirs.takeGuard({});
    if (answer != "taken") QSKIP("the user nobody cannot run the holder from this folder");
    Holder mine;
    QCOMPARE(mine.takeGuard({}), QByteArray("taken"));
    OtherUserHolder theirNext;
    QCOMPARE(theirNext.takeGuard({}), QByteArray("refused"));
  }
  Holder mine;
  QCOMPARE(mine.takeGuard({}), QByteArray("taken"));
  OtherUserHolder theirs;
  QCOMPARE(theirs.takeGuard({}), QByteArray("taken"));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardPosixTest)
#include "instance_guard_posix_test.moc"
