// A stream buffer that gives its text one byte a read and tells nothing of what follows, as a
// slow pipe does: the way to check that a reader never waits for more than it needs.
#pragma once

#include <streambuf>
#include <string>
#include <utility>

namespace nonagrid::test {

class TTrickleBuffer : public std::streambuf {
 public:
  explicit TTrickleBuffer(std::string text) : text_(std::move(text)) {}
  // More bytes, as if they had come down the pipe since.
  void Append(const std::string& more) { text_ += more; }

 protected:
  int_type underflow() override {
    if (next_ == text_.size()) {
      return traits_type::eof();
    }
    current_ = text_[next_++];
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
  char current_ = 0;
};

}  // namespace nonagrid::test
