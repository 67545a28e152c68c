// The guard as a Unix socket in Linux's abstract namespace, named after the guard and the
// user's id: the name does not depend on the environment (a runtime directory, a home), needs
// no file, so neither a read-only nor a missing folder defeats it, and disappears with the
// process that bound it, whatever the cause of its end. The namespace is shared by all users
// and checks no permissions, so a name found taken counts only when the socket behind it
// belongs to this user; one bound by another user is ignored. Anyone may connect to the
// holder's socket, so a thread of the holder accepts and drops every connection as it comes:
// no flood of another user's connections can fill its queue and hide it from the next copy.
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "ui/instance_guard.h"

namespace nonagrid {
namespace {

// How long a later copy keeps trying to learn whose the name is: the holder may be between
// its bind and its listen, or busy draining a flood of connections.
constexpr auto kAskingTime = std::chrono::seconds(2);
constexpr auto kRetryPause = std::chrono::milliseconds(10);

// The socket this process holds, -1 while it holds none.
int heldGuard = -1;

class TSocket {
 public:
  TSocket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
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

  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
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

// Runs for the rest of the process. A connection is only ever made to learn whose the
// socket is, which the connecting side knows as soon as it is queued.
void DropConnections(int listening) {
  for (;;) {
    const int connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      ::close(connection);
    } else if (errno != EINTR && errno != ECONNABORTED) {
      // Out of descriptors or memory for a moment: the queue waits.
      std::this_thread::sleep_for(kRetryPause);
    }
  }
}

// Holds the socket, bound to the guard's name, for the rest of the process.
void Hold(TSocket& socket) {
  heldGuard = socket.Release();
  std::thread(DropConnections, heldGuard).detach();
}

enum class TOwner { kThisUser, kOtherUser, kNotListening, kUnknown };

// Whose the socket bound to guard's name is. A connect waits while the holder's queue is
// full, up to the time left.
TOwner OwnerOf(const TGuardAddress& guard, std::chrono::steady_clock::duration left) {
  const TSocket probe;
  if (probe.get() < 0) return TOwner::kUnknown;
  const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
  timeval timeout{};
  timeout.tv_sec = static_cast<time_t>(micro / 1000000);
  timeout.tv_usec = static_cast<suseconds_t>(micro % 1000000);
  ::setsockopt(probe.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (::connect(probe.get(), guard.get(), guard.length) != 0) {
    return errno == ECONNREFUSED ? TOwner::kNotListening : TOwner::kUnknown;
  }
  ucred holder{};
  socklen_t size = sizeof holder;
  if (::getsockopt(probe.get(), SOL_SOCKET, SO_PEERCRED, &holder, &size) != 0) {
    return TOwner::kUnknown;
  }
  return holder.uid == ::getuid() ? TOwner::kThisUser : TOwner::kOtherUser;
}

}  // namespace

// A name bound but not listened on may be a copy between its bind and its listen, or one
// that has just ended: both are asked again, the second by binding again. A queue that stays
// full, a name that is never listened on, or one of another user's let this copy through:
// another user must not keep this user's copies from starting.
bool TakeInstanceGuard(const char* name) {
  if (heldGuard >= 0) return true;
  const TGuardAddress guard = GuardAddress(name);
  const auto deadline = std::chrono::steady_clock::now() + kAskingTime;
  for (;;) {
    TSocket socket;
    if (socket.get() < 0) return true;
    if (::bind(socket.get(), guard.get(), guard.length) == 0) {
      // Listening lets a later copy connect and learn whose the socket is.
      if (::listen(socket.get(), SOMAXCONN) == 0) Hold(socket);
      return true;
    }
    if (errno != EADDRINUSE) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= left.zero()) return true;
    switch (OwnerOf(guard, left)) {
      case TOwner::kThisUser:
        return false;
      case TOwner::kNotListening:
        std::this_thread::sleep_for(kRetryPause);
        break;
      case TOwner::kOtherUser:
      case TOwner::kUnknown:
        return true;
    }
  }
}

}  // namespace nonagrid
