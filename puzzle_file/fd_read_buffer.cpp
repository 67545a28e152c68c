/*
 * Refills a stream buffer straight from a file descriptor, keeping a failed read apart from the
 * end of the input.
 */
#include "puzzle_file/fd_read_buffer.h"

#include <cerrno>
#include <ios>
#include <system_error>
#include <unistd.h>

namespace nonagrid {

TFdReadBuffer::int_type TFdReadBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  ssize_t count = 0;
  // A signal may interrupt read before any byte has come; that is no failure, so the call is
  // repeated.
  do {
    count = ::read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    const std::error_code error(errno, std::generic_category());
    throw std::ios_base::failure("read failed", error);
  }
  if (count == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}

}  // namespace nonagrid
