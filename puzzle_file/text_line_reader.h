// Splitting a text into lines as it arrives, in bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

namespace nonagrid {

// Splits what source gives into lines: LF, CR LF and a lone CR each end a line, and the last
// line needs no line end. A line is held whole up to kLongestLine characters; a longer one is
// read to its end without being held and reported as too long, never judged by a part of
// it. A read never waits beyond the end of the line it reads, so lines from a slow pipe are
// read as they arrive.
class TTextLineReader {
 public:
  // Far beyond any puzzle line of the known formats (81 cells, 729 candidates, a CSV line
  // with its solution and ratings, an XML tag with several attributes).
  static constexpr std::size_t kLongestLine = 64 * 1024;
  // What a line too long to hold was wanted to be, for its fault.
  static std::string TooLongWanted() {
    return "a line has at most " + std::to_string(kLongestLine) + " characters";
  }

  // source must outlive the reader; a read error of source shows as an exception from it.
  explicit TTextLineReader(std::streambuf& source) : source_(source) {}

  // Reads the next line; false at the end of the input or on a read error (see Failed).
  bool ReadLine();
  // The line last read, without its line end; empty when it was too long.
  std::string_view Line() const { return line_; }
  // True when the line last read was longer than kLongestLine.
  bool TooLong() const { return tooLong_; }
  // Takes the bytes up to and including the next Ctrl-Z byte, or to the end of the input,
  // holding none of them: what follows a grid file's text is not read as lines.
  void SkipPastCtrlZ();
  // True once a read of source failed.
  bool Failed() const { return failed_; }
  // The bytes taken from source so far, line ends included.
  std::uint64_t BytesRead() const { return bytesRead_; }
  // True when source holds bytes that can be read without waiting; false when in doubt.
  bool InputAtHand() const;

 private:
  using TTraits = std::streambuf::traits_type;

  bool ReadLineFromSource();
  // Takes the LF of a CR LF line end when it has already come, so that it is not mistaken
  // for input at hand; a LF that comes later is taken by the next ReadLine.
  void TakeLfIfAtHand();

  std::streambuf& source_;
  std::string line_;
  bool tooLong_ = false;
  bool afterCr_ = false;  // the last line ended in a CR whose LF may still come
  bool failed_ = false;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace nonagrid
