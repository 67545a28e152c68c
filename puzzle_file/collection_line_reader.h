// Reading a puzzle collection line by line, in bounded memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string_view>

#include "puzzle_file/collection_line.h"

namespace nonagrid {

// Splits what source gives into lines: LF, CR LF and a lone CR each end a line, and the last
// line needs no line end. Only the start of a line is kept, enough for a puzzle after a CSV
// field or inside an XML tag; the rest of a long line is skipped without being held,
// however long it is. A read never
// waits beyond the end of the line it reads, so lines from a slow pipe are read as they
// arrive.
class TCollectionLineReader {
 public:
  static constexpr std::size_t kKeptLength = 1024;

  // source must outlive the reader; a read error of source shows as an exception from it.
  explicit TCollectionLineReader(std::streambuf& source) : source_(source) {}

  // Reads the next line; false at the end of the input or on a read error (see Failed).
  bool ReadLine();
  // The start of the line last read, without its line end.
  std::string_view Line() const { return {line_.data(), length_}; }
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
  std::array<char, kKeptLength> line_{};
  std::size_t length_ = 0;
  bool afterCr_ = false;  // the last line ended in a CR whose LF may still come
  bool failed_ = false;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace nonagrid
