#include "cli/typed_input_streambuf.h"

namespace nonagrid {

bool EndsTypedInput(const std::string& line) {
  return line == "\x1a" || line == "\x1a\n" || line == "\x1a\r\n";
}

TTypedInputStreambuf::int_type TTypedInputStreambuf::underflow() {
  if (ended_) {
    return traits_type::eof();
  }
  // A console hands over a whole line at a time; taking it byte by byte from source costs
  // nothing beside the typing.
  line_.clear();
  for (int_type next = source_.sbumpc(); !traits_type::eq_int_type(next, traits_type::eof());
       next = source_.sbumpc()) {
    line_.push_back(traits_type::to_char_type(next));
    if (line_.back() == '\n' || line_.size() == kMostHeld) {
      break;
    }
  }
  const bool wholeLineFromStart = atLineStart_;
  atLineStart_ = !line_.empty() && line_.back() == '\n';
  if (line_.empty() || (wholeLineFromStart && EndsTypedInput(line_))) {
    ended_ = true;
    return traits_type::eof();
  }
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace nonagrid
