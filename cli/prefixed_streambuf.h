// Handing a stream that cannot seek (standard input, a pipe) what an earlier reading of it
// took from it but did not use.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace nonagrid {

// A read-only stream buffer that yields prefix and then everything source still holds.
// source must outlive it; a read error of source reaches the istream reading from this
// buffer as an exception, which the istream turns into its bad state. A read waits only
// until source has some bytes, not until a whole buffer is filled, so that a slow pipe is
// read as its lines arrive.
class TPrefixedStreambuf : public std::streambuf {
 public:
  TPrefixedStreambuf(std::string prefix, std::streambuf& source);

  // What this buffer took from source but has not yet given; it no longer holds it.
  std::string TakeUnread();

 protected:
  int_type underflow() override;
  // What source can give without waiting (its in_avail), once the prefix is used up.
  std::streamsize showmanyc() override;

 private:
  std::string prefix_;
  std::streambuf& source_;
  std::vector<char> buffer_;
};

}  // namespace nonagrid
