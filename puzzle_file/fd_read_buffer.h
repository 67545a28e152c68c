// A read-only stream buffer over an open POSIX file descriptor.
#pragma once

#include <array>
#include <streambuf>

namespace nonagrid {

// Reads fd, which it does not own, through a small buffer. A failed read throws from
// underflow(), which makes the istream reading it go bad (badbit) instead of seeing a plain
// end of file.
class TFdReadBuffer : public std::streambuf {
 public:
  explicit TFdReadBuffer(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 256> buffer_{};
};

}  // namespace nonagrid
