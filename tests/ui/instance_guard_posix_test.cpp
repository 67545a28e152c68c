// The guard is one per user: the environment does not change it, and other users' copies
// neither take nor block it.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "guard_holder.h"
#include "ui/instance_guard.h"

namespace nonagrid::test {

constexpr uid_t kNobody = 65534;

class InstanceGuardPosixTest : public QObject {
  Q_OBJECT

 private slots:
  void runtimeDirectoryDoesNotMatter_data();
  void runtimeDirectoryDoesNotMatter();
  void guardsOfOtherUsersDoNotInterfere();
  void anotherUsersFullQueueDoesNotBlock();
  void floodOfAnotherUsersConnectionsKeepsTheGuard();
  void holderBetweenBindAndListenKeepsTheGuard();
  void squatterOfAnotherUserDoesNotTakeThePrivateGuard_data();
  void squatterOfAnotherUserDoesNotTakeThePrivateGuard();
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

// The abstract address the guard of user goes by.
struct GuardAddress {
  sockaddr_un address{};
  socklen_t length = 0;
};

GuardAddress AddressOfGuard(uid_t user) {
  const std::string name = TestGuardName().toStdString() + " - user " + std::to_string(user);
  GuardAddress guard;
  guard.address.sun_family = AF_UNIX;
  std::memcpy(guard.address.sun_path + 1, name.data(), name.size());
  guard.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return guard;
}

// A forked child that works on a guard's address as the user nobody, telling through a pipe
// when it is ready; killed when this is destroyed.
class OtherUserChild {
 public:
  using Work = void (*)(const GuardAddress& guard, int ready);

  OtherUserChild(Work work, const GuardAddress& guard) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) work(guard, ready[1]);
    ::close(ready[1]);
    readyEnd_ = ready[0];
    char byte = 0;
    ready_ = pid_ > 0 && ::read(readyEnd_, &byte, 1) == 1;
  }
  ~OtherUserChild() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (readyEnd_ >= 0) ::close(readyEnd_);
  }
  OtherUserChild(const OtherUserChild&) = delete;
  OtherUserChild& operator=(const OtherUserChild&) = delete;

  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  int readyEnd_ = -1;
  bool ready_ = false;
};

// Binds, as nobody, the address of another user's guard, and fills the socket's queue so
// that every connect to it fails; tells the parent through ready once done, then waits to
// be killed. Runs in a forked child: system calls only.
[[noreturn]] void SquatOnGuard(const GuardAddress& guard, int ready) {
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
  const auto* address = reinterpret_cast<const sockaddr*>(&guard.address);
  const socklen_t length = guard.length;
  const int squatter = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (::bind(squatter, address, length) != 0 || ::listen(squatter, 0) != 0) {
    ::_exit(4);
  }
  for (int probes = 0; probes < 64; ++probes) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (::connect(probe, address, length) != 0 && errno == EAGAIN) {
      [[maybe_unused]] const ssize_t written = ::write(ready, "q", 1);
      ::pause();
    }
  }
  ::_exit(5);
}

// The guard's name is open to every user; one who takes it first and fills its queue must
// not keep this user's copies from starting.
void InstanceGuardPosixTest::anotherUsersFullQueueDoesNotBlock() {
  if (::geteuid() != 0) QSKIP("another user's socket can only be made by root");
  const OtherUserChild squatter(SquatOnGuard, AddressOfGuard(::getuid()));
  QVERIFY2(squatter.ready(), "the user nobody could not fill the guard's queue");
  Holder mine;
  QCOMPARE(mine.takeGuard({}), QByteArray("taken"));
}

// Connects to the guard as nobody and closes at once, again and again, as fast as it can;
// tells the parent through ready after the first thousands of connections, or once the
// holder's queue is full, then goes on until killed. Runs in a forked child: system calls
// only.
[[noreturn]] void FloodGuard(const GuardAddress& guard, int ready) {
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
  const auto* address = reinterpret_cast<const sockaddr*>(&guard.address);
  for (long connections = 1;; ++connections) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const bool connected = ::connect(probe, address, guard.length) == 0;
    const bool full = !connected && errno == EAGAIN;
    ::close(probe);
    if (!connected && !full) ::_exit(4);
    if (full || connections == 8192) {
      [[maybe_unused]] const ssize_t written = ::write(ready, "f", 1);
    }
  }
}

// Anyone may connect to the holder's socket; another user's stream of connections must not
// hide the holder from this user's next copy.
void InstanceGuardPosixTest::floodOfAnotherUsersConnectionsKeepsTheGuard() {
  if (::geteuid() != 0) QSKIP("another user's connections can only be made by root");
  Holder mine;
  QCOMPARE(mine.takeGuard({}), QByteArray("taken"));
  const OtherUserChild flooder(FloodGuard, AddressOfGuard(::getuid()));
  QVERIFY2(flooder.ready(), "the user nobody could not connect to the guard");
  Holder next;
  QCOMPARE(next.takeGuard({}), QByteArray("refused"));
}

// A copy that has bound the guard's name and not yet listened holds the guard all the same:
// a copy starting in that moment must not get through.
void InstanceGuardPosixTest::holderBetweenBindAndListenKeepsTheGuard() {
  const GuardAddress guard = AddressOfGuard(::getuid());
  const int first = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  QCOMPARE(::bind(first, reinterpret_cast<const sockaddr*>(&guard.address), guard.length), 0);
  Holder next;
  next.startHolder({});
  QVERIFY(next.waitForStarted(kWaitMs));
  // Long enough for the holder to find the name bound, short of the time it keeps asking.
  QTest::qWait(300);
  QCOMPARE(::listen(first, SOMAXCONN), 0);
  const QByteArray answer = next.answer();
  ::close(first);
  QCOMPARE(answer, QByteArray("refused"));
}

// Binds, as nobody, the address of another user's guard and never listens on it, as a copy
// between its bind and its listen would; tells the parent through ready, then waits to be
// killed. Runs in a forked child: system calls only.
[[noreturn]] void BindGuardOnly(const GuardAddress& guard, int ready) {
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
  const int squatter = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (::bind(squatter, reinterpret_cast<const sockaddr*>(&guard.address), guard.length) != 0) {
    ::_exit(4);
  }
  [[maybe_unused]] const ssize_t written = ::write(ready, "b", 1);
  for (;;) ::pause();
}

void InstanceGuardPosixTest::squatterOfAnotherUserDoesNotTakeThePrivateGuard_data() {
  QTest::addColumn<bool>("listens");
  QTest::newRow("name bound, never listened on") << false;
  QTest::newRow("queue kept full") << true;
}

// Where the user has a private runtime folder, the guard is there, out of other users'
// reach: one who took the abstract name first neither lets every copy start nor holds any
// of them up.
void InstanceGuardPosixTest::squatterOfAnotherUserDoesNotTakeThePrivateGuard() {
  if (::geteuid() != 0) QSKIP("another user's socket can only be made by root");
  QFETCH(bool, listens);
  const OtherUserChild squatter(listens ? SquatOnGuard : BindGuardOnly, AddressOfGuard(::getuid()));
  QVERIFY2(squatter.ready(), "the user nobody could not take the guard's name");
  const QTemporaryDir runtimeDir;  // made for this user alone, as a session's is
  QCOMPARE(QFileInfo(runtimeDir.path()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadUser |
                                                           QFile::WriteUser | QFile::ExeUser);
  Holder first;
  QCOMPARE(first.takeGuard(runtimeDir.path()), QByteArray("taken"));
  Holder second;
  QCOMPARE(second.takeGuard(runtimeDir.path()), QByteArray("refused"));
}

}  // namespace nonagrid::test

QTEST_GUILESS_MAIN(nonagrid::test::InstanceGuardPosixTest)
#include "instance_guard_posix_test.moc"
