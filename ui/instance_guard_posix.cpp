// The guard is a lock in the user's private runtime folder ($XDG_RUNTIME_DIR, which only the
// user may enter, so no other user can take it first), together with a Unix socket in
// Linux's abstract namespace named after the guard and the user's id, for the copies that
// have no such folder (none set, or one that is not private). The lock, flock(2) on a file,
// is let go by the kernel when the process ends however it ends, as the abstract name
// disappears with the process that bound it; neither is ever left stale.
//
// The abstract namespace is shared by all users and checks no permissions, so a name found
// taken counts only when the socket behind it belongs to this user; one bound by another
// user is ignored. Anyone may connect to the holder's abstract socket, so a thread of the
// holder accepts and drops every connection as it comes: no flood of another user's
// connections can fill its queue and hide it from the next copy. A later copy of this
// user's may send a request on its connection: to bring the window forward.
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <QSocketNotifier>

#include "ui/instance_guard.h"

namespace nonagrid {
namespace {

// How long a later copy keeps trying to learn whose the abstract name is: the holder may be
// between its bind and its listen, or busy draining a flood of connections. A copy that holds
// the lock asks only briefly: a copy without a runtime folder is in that state for moments.
constexpr auto kAskingTime = std::chrono::seconds(2);
constexpr auto kBriefAskingTime = std::chrono::milliseconds(20);
constexpr auto kRetryPause = std::chrono::milliseconds(10);

// Whether this process holds the guard.
bool held = false;
// A byte in it for every later copy that found the guard held; -1 until one is held.
int laterStarts[2] = {-1, -1};

class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;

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

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

struct TSocketAddress {
  sockaddr_un address{};
  socklen_t length = 0;

  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// The socket of the copy that holds the guard, once this one was refused.
TSocketAddress holder;

// The abstract name starts with a zero byte and is exactly as long as the length says.
TSocketAddress AbstractAddress(const char* name) {
  const std::string text = std::string(name) + " - user " + std::to_string(::getuid());
  TSocketAddress guard;
  guard.address.sun_family = AF_UNIX;
  const std::size_t room = sizeof guard.address.sun_path - 1;
  const std::size_t size = text.size() < room ? text.size() : room;
  std::memcpy(guard.address.sun_path + 1, text.data(), size);
  guard.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return guard;
}

// The socket file beside the lock; empty when its path does not fit an address.
TSocketAddress FileAddress(const std::string& path) {
  TSocketAddress socket;
  socket.address.sun_family = AF_UNIX;
  if (path.size() >= sizeof socket.address.sun_path) return socket;
  std::memcpy(socket.address.sun_path, path.c_str(), path.size() + 1);
  socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return socket;
}

bool IsThisUsers(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::getuid();
}

// What a later copy of this user's sends once it has told its user that this copy runs.
constexpr char kComeForward = 'f';
// A copy of this user's sends it at once, if at all; the thread does not wait longer.
constexpr timeval kRequestTime = {0, 200000};

// Most connections are only made to learn whose the socket is, which the connecting side
// knows as soon as it is queued. Only this user's are read.
void Answer(int connection) {
  if (!IsThisUsers(connection)) return;
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kRequestTime, sizeof kRequestTime);
  char request = 0;
  if (::read(connection, &request, 1) == 1 && request == kComeForward) {
    // A full pipe already holds a request to come forward.
    [[maybe_unused]] const ssize_t written = ::write(laterStarts[1], &request, 1);
  }
}

// Runs for the rest of the process.
void DropConnections(int listening) {
  for (;;) {
    const int connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      Answer(connection);
      ::close(connection);
    } else if (errno != EINTR && errno != ECONNABORTED) {
      // Out of descriptors or memory for a moment: the queue waits.
      std::this_thread::sleep_for(kRetryPause);
    }
  }
}

// Listens on the socket, bound already, for the rest of the process.
void Hold(TFd& socket) {
  if (::listen(socket.get(), SOMAXCONN) != 0) return;
  if (laterStarts[0] < 0 && ::pipe2(laterStarts, O_CLOEXEC | O_NONBLOCK) != 0) return;
  std::thread(DropConnections, socket.Release()).detach();
}

enum class TOwner { kThisUser, kOtherUser, kNotListening, kUnknown };

// Connects probe to the socket at address, waiting while the holder's queue is full, up to
// the time left.
bool Connect(const TFd& probe, const TSocketAddress& address,
             std::chrono::steady_clock::duration left) {
  const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
  timeval timeout{};
  timeout.tv_sec = static_cast<time_t>(micro / 1000000);
  timeout.tv_usec = static_cast<suseconds_t>(micro % 1000000);
  ::setsockopt(probe.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  return ::connect(probe.get(), address.get(), address.length) == 0;
}

// Whose the socket at address is.
TOwner OwnerOf(const TSocketAddress& address, std::chrono::steady_clock::duration left) {
  const TFd probe(NewSocket());
  if (probe.get() < 0) return TOwner::kUnknown;
  if (!Connect(probe, address, left)) {
    return errno == ECONNREFUSED ? TOwner::kNotListening : TOwner::kUnknown;
  }
  return IsThisUsers(probe.get()) ? TOwner::kThisUser : TOwner::kOtherUser;
}

// Sends the request to the holder of the socket at address, if it is this user's.
void AskToComeForward(const TSocketAddress& address) {
  const TFd probe(NewSocket());
  if (probe.get() >= 0 && Connect(probe, address, kAskingTime) && IsThisUsers(probe.get())) {
    [[maybe_unused]] const ssize_t written = ::write(probe.get(), &kComeForward, 1);
  }
}

// A name bound but not listened on may be a copy between its bind and its listen, or one
// that has just ended: both are asked again, the second by binding again. A queue that stays
// full, a name that is never listened on, or one of another user's let this copy through:
// another user must not keep this user's copies from starting.
bool TakeAbstractName(const char* name, std::chrono::steady_clock::duration asking) {
  const TSocketAddress guard = AbstractAddress(name);
  const auto deadline = std::chrono::steady_clock::now() + asking;
  for (;;) {
    TFd socket(NewSocket());
    if (socket.get() < 0) return true;
    if (::bind(socket.get(), guard.get(), guard.length) == 0) {
      // Listening lets a later copy connect and learn whose the socket is.
      Hold(socket);
      return true;
    }
    if (errno != EADDRINUSE) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= left.zero()) return true;
    switch (OwnerOf(guard, left)) {
      case TOwner::kThisUser:
        holder = guard;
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

// $XDG_RUNTIME_DIR, when it is a folder of this user's that nobody else may enter.
std::string PrivateRuntimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return {};
  struct stat status {};
  if (::lstat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & 077) != 0) {
    return {};
  }
  return folder;
}

enum class TLock { kTaken, kHeld, kNone };

// The lock stays taken while its descriptor is open: for the rest of the process, once the
// guard is held.
TLock TakeLock(const TFd& lock) {
  if (lock.get() < 0) return TLock::kNone;
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return TLock::kTaken;
  return errno == EWOULDBLOCK ? TLock::kHeld : TLock::kNone;
}

// The lock's holder listens on a socket file beside it, made afresh: a copy that ended left
// the file behind, but only the lock's holder ever touches it.
void ListenBesideLock(const std::string& path) {
  const TSocketAddress address = FileAddress(path);
  if (address.length == 0) return;
  ::unlink(path.c_str());
  TFd socket(NewSocket());
  if (socket.get() >= 0 && ::bind(socket.get(), address.get(), address.length) == 0) {
    Hold(socket);
  }
}

}  // namespace

bool TakeInstanceGuard(const char* name) {
  if (held) return true;
  const std::string folder = PrivateRuntimeFolder();
  if (folder.empty()) return held = TakeAbstractName(name, kAskingTime);
  const std::string base = folder + "/" + name;
  TFd lock(::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  switch (TakeLock(lock)) {
    case TLock::kHeld:
      holder = FileAddress(base + ".socket");
      return false;
    case TLock::kNone:
      return held = TakeAbstractName(name, kAskingTime);
    case TLock::kTaken:
      break;
  }
  // A copy without the folder goes by the abstract name alone, and may hold it.
  if (!TakeAbstractName(name, kBriefAskingTime)) return false;
  lock.Release();
  ListenBesideLock(base + ".socket");
  return held = true;
}

void AskHolderToComeForward() {
  if (holder.length != 0) AskToComeForward(holder);
}

void WatchLaterStarts(QObject* owner, const std::function<void()>& comeForward) {
  if (laterStarts[0] < 0) return;
  auto* notifier = new QSocketNotifier(laterStarts[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [comeForward] {
    char bytes[64];
    while (::read(laterStarts[0], bytes, sizeof bytes) > 0) {
    }
    comeForward();
  });
}

}  // namespace nonagrid
