// The guard as a Unix socket in Linux's abstract namespace, named after the guard and the
// user's id: the name does not depend on the environment (a runtime directory, a home), needs
// no file, so neither a read-only nor a missing folder defeats it, and disappears with the
// process that bound it, whatever the cause of its end. The namespace is shared by all users
// and checks no permissions, so a name found taken counts only when the socket behind it
// belongs to this user; one bound by another user is ignored.
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "ui/instance_guard.h"

namespace nonagrid {
namespace {

// The socket this process holds, -1 while it holds none.
int heldGuard = -1;

class TSocket {
 public:
  explicit TSocket(int flags = 0) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0)) {}
  ~TSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;

  int get() const { return fd_; }
  // Hands the descriptor over for good.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The abstract name starts with a zero byte and is exactly as long as the length says.
struct TGuardAddress {
  sockaddr_un address{};
  socklen_t length = 0;
};

TGuardAddress GuardAddress(const char* name) {
  const std::string text = std::string(name) + " - user " + std::to_string(::getuid());
  TGuardAddress guard;
  guard.address.sun_family = AF_UNIX;
  const std::size_t room = sizeof guard.address.sun_path - 1;
  const std::size_t size = text.size() < room ? text.size() : room;
  std::memcpy(guard.address.sun_path + 1, text.data(), size);
  guard.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return guard;
}

// True when the socket bound to guard's name belongs to a process of this user. Nobody
// accepts the connection: it waits in the holder's queue, which a connect never waits on.
// A full queue tells nothing of its owner, and another user can fill one on purpose to keep
// this user's copies from starting, so it does not count as held.
bool HeldByThisUser(const TGuardAddress& guard) {
  const TSocket probe(SOCK_NONBLOCK);
  if (probe.get() < 0) return false;
  if (::connect(probe.get(), reinterpret_cast<const sockaddr*>(&guard.address), guard.length) !=
      0) {
    return false;
  }
  ucred holder{};
  socklen_t size = sizeof holder;
  return ::getsockopt(probe.get(), SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0 &&
         holder.uid == ::getuid();
}

}  // namespace

bool TakeInstanceGuard(const char* name) {
  if (heldGuard >= 0) return true;
  TSocket socket;
  if (socket.get() < 0) return true;
  const TGuardAddress guard = GuardAddress(name);
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&guard.address), guard.length) == 0) {
    // Listening lets a later copy connect and learn whose the socket is; nobody accepts.
    if (::listen(socket.get(), SOMAXCONN) != 0) return true;
    heldGuard = socket.Release();
    return true;
  }
  return errno != EADDRINUSE || !HeldByThisUser(guard);
}

}  // namespace nonagrid
