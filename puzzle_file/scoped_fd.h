// A file descriptor closed when its holder goes (POSIX).
#pragma once

#include <unistd.h>
#include <utility>

namespace nonagrid {

// Any negative value means nothing is held; a move leaves -1 behind, so two holders never close
// the same descriptor.
class TScopedFd {
 public:
  explicit TScopedFd(int fd = -1) : fd_(fd) {}
  ~TScopedFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TScopedFd(TScopedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TScopedFd& operator=(TScopedFd&& other) noexcept {
    // The previous descriptor closes when old goes out of scope. Self-move is harmless: with 5
    // held, the inner exchange leaves -1, the outer restores 5, and old gets -1.
    const TScopedFd old(std::exchange(fd_, std::exchange(other.fd_, -1)));
    return *this;
  }
  TScopedFd(const TScopedFd&) = delete;
  TScopedFd& operator=(const TScopedFd&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace nonagrid
