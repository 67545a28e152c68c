// Writing the results to standard output, as a signal that ends the program lets it.
#pragma once

#include <cerrno>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>

namespace nonagrid {

// Writes the results and keeps the reason of the first failed write: the system's, taken
// at once, before anything else can change errno.
class TResultWriter {
 public:
  TResultWriter(std::ostream& out, std::timed_mutex* writing) : out_(out), writing_(writing) {}

  void Write(const std::string& text) {
    const auto lock = Lock();
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    NoteFailure();
  }
  // False once the output has failed.
  bool Flush() {
    const auto lock = Lock();
    errno = 0;
    out_.flush();
    NoteFailure();
    return !Failed();
  }
  bool Failed() const { return !out_; }
  // ": <the system's message>", or nothing when the system gave none.
  const std::string& Reason() const { return reason_; }

 private:
  void NoteFailure() {
    if (!out_ && !noted_) {
      noted_ = true;
      if (errno != 0) {
        reason_ = std::string(": ") + std::strerror(errno);
      }
    }
  }

  std::unique_lock<std::timed_mutex> Lock() const {
    return writing_ != nullptr ? std::unique_lock(*writing_) : std::unique_lock<std::timed_mutex>();
  }

  std::ostream& out_;
  std::timed_mutex* writing_;
  bool noted_ = false;
  std::string reason_;
};

}  // namespace nonagrid
