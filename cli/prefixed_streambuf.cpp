#include "cli/prefixed_streambuf.h"

#include <utility>

namespace nonagrid {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

TPrefixedStreambuf::TPrefixedStreambuf(std::string prefix, std::streambuf& source)
    : prefix_(std::move(prefix)), source_(source) {
  setg(prefix_.data(), prefix_.data(), prefix_.data() + prefix_.size());
}

TPrefixedStreambuf::int_type TPrefixedStreambuf::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  buffer_.resize(kBufferSize);
  const std::streamsize count =
      source_.sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  if (count <= 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}

}  // namespace nonagrid
