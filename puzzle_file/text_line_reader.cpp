/*
 * Cuts a stream into lines one character at a time, keeping the buffer, the byte count and the
 * flags between calls. ReadLine guards ReadLineFromSource and turns an exception into a failure
 * that lasts. A CR LF may be split over two calls, so afterCr_ carries the open question to the
 * next one.
 */
#include "puzzle_file/text_line_reader.h"

#include <exception>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

bool TTextLineReader::ReadLine() {
  if (failed_) {
    return false;
  }
  try {
    return ReadLineFromSource();
  } catch (const std::exception&) {
    failed_ = true;
    return false;
  }
}

bool TTextLineReader::ReadLineFromSource() {
  line_.clear();
  tooLong_ = false;
  TTraits::int_type next = source_.sgetc();
  if (afterCr_ && TTraits::eq_int_type(next, TTraits::to_int_type('\n'))) {
    ++bytesRead_;
    next = source_.snextc();
  }
  afterCr_ = false;
  if (TTraits::eq_int_type(next, TTraits::eof())) {
    return false;
  }
  for (; !TTraits::eq_int_type(next, TTraits::eof()); next = source_.snextc()) {
    const char ch = TTraits::to_char_type(next);
    ++bytesRead_;
    if (IsLineEnd(ch)) {
      // sbumpc steps past the line end without looking further; snextc here could wait on a slow
      // pipe.
      source_.sbumpc();
      if (ch == '\r') {
        afterCr_ = true;
        TakeLfIfAtHand();
      }
      return true;
    }
    if (tooLong_) {
      continue;
    }
    if (line_.size() == kLongestLine) {
      tooLong_ = true;
      // Unlike clear(), the swap lets go of the memory held so far.
      std::string().swap(line_);
      continue;
    }
    line_.push_back(ch);
  }
  // The input ended after at least one character, so this last line counts without a line end.
  return true;
}

void TTextLineReader::SkipPastCtrlZ() {
  try {
    for (TTraits::int_type next = source_.sbumpc(); !TTraits::eq_int_type(next, TTraits::eof());
         next = source_.sbumpc()) {
      ++bytesRead_;
      if (TTraits::to_char_type(next) == '\x1a') {
        break;
      }
    }
  } catch (const std::exception&) {
    failed_ = true;
  }
  afterCr_ = false;
}

void TTextLineReader::TakeLfIfAtHand() {
  if (source_.in_avail() > 0 && TTraits::eq_int_type(source_.sgetc(), TTraits::to_int_type('\n'))) {
    source_.sbumpc();
    ++bytesRead_;
    afterCr_ = false;
  }
}

bool TTextLineReader::InputAtHand() const {
  try {
    return source_.in_avail() > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nonagrid
