// The guard as an flock on a file named after the guard in the user's runtime directory.
// That directory belongs to the user alone (mode 0700, checked by QStandardPaths), so no
// other user can take or block the lock. The descriptor stays open for the life of the
// process, and the kernel drops the lock when the process ends, whatever the cause.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include "ui/instance_guard.h"

namespace nonagrid {
namespace {

// The descriptor of the guard this process holds, -1 while it holds none.
int heldGuard = -1;

QString GuardFilePath(const char* name) {
  const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtimeDir.isEmpty()) return {};
  return runtimeDir + '/' + QString::fromUtf8(name) + QStringLiteral(".lock");
}

}  // namespace

bool TakeInstanceGuard(const char* name) {
  if (heldGuard >= 0) return true;
  const QString path = GuardFilePath(name);
  if (path.isEmpty()) return true;

  // O_CLOEXEC: a child process must not inherit the lock and outlive us holding it.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    heldGuard = fd;
    return true;
  }
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(fd);
  return !heldElsewhere;
}

}  // namespace nonagrid
