#include "cli/prefixed_streambuf.h"

#include <algorithm>
#include <utility>

namespace nonagrid {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

TPrefixedStreambuf::TPrefixedStreambuf(std::string prefix, std::streambuf& source)
    : prefix_(std::move(prefix)), source_(source) {
  setg(prefix_.data(), prefix_.data(), prefix_.data() + prefix_.size());
}

std::string TPrefixedStreambuf::TakeUnread() {
  std::string unread(gptr(), egptr());
  setg(nullptr, nullptr, nullptr);
  return unread;
}

TPrefixedStreambuf::int_type TPrefixedStreambuf::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  // Waits only for the first byte and then takes what source holds at hand: asking for a
  // whole buffer would wait on a pipe or terminal until it is full or closed.
  if (traits_type::eq_int_type(source_.sgetc(), traits_type::eof())) {
    return traits_type::eof();
  }
  buffer_.resize(kBufferSize);
  const std::streamsize atHand = std::max<std::streamsize>(1, source_.in_avail());
  const std::streamsize count =
      source_.sgetn(buffer_.data(), std::min(atHand, static_cast<std::streamsize>(buffer_.size())));
  if (count <= 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}

std::streamsize TPrefixedStreambuf::showmanyc() { return source_.in_avail(); }

}  // namespace nonagrid
