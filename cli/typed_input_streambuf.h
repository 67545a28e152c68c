// Standard input typed at a Windows console.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace nonagrid {

// Yields what source gives, line by line, until a line that holds only Ctrl-Z (0x1a, then
// LF, CR LF or the end of the input): there the input ends, as Windows users expect of a
// console. Every other byte passes unchanged, a Ctrl-Z within a line included. Lines
// longer than kMostHeld pass in parts; a Ctrl-Z after such a part starts no line.
// source must outlive it; a read error of source reaches the reader as an exception.
class TTypedInputStreambuf : public std::streambuf {
 public:
  static constexpr std::size_t kMostHeld = 64 * 1024;

  explicit TTypedInputStreambuf(std::streambuf& source) : source_(source) {}

 protected:
  int_type underflow() override;

 private:
  std::streambuf& source_;
  std::string line_;
  bool atLineStart_ = true;
  bool ended_ = false;
};

// True when line, a whole line with its line end if it had one, is the one that ends
// typed input.
bool EndsTypedInput(const std::string& line);

}  // namespace nonagrid
