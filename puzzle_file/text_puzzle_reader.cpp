#include "puzzle_file/text_puzzle_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "puzzle_file/collection_line.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
namespace {

// A faulty row is told from a title by its look: bars, or nothing but cells and spaces,
// over about a row's width. A longer line of cells is a one-line puzzle gone wrong.
constexpr std::size_t kShortestFaultyRow = 6;
constexpr std::size_t kLongestFaultyRow = 30;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

bool IsMark(char ch) {
  std::string text;
  return CellTextOfMark(ch, text);
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

// The nine cells of a row: nine marks, alone ("..3.2.6..") or between bars and spaces
// ("|..3|.2.|6..|", "| . . 3 | . 2 . | 6 . . |"). framed tells the second kind.
bool ReadRow(std::string_view line, std::array<char, kPuzzleColumns>& marks, bool& framed) {
  std::size_t count = 0;
  framed = false;
  for (const char ch : line) {
    if (ch == '|' || IsBlank(ch)) {
      framed = true;
    } else if (!IsMark(ch) || count == marks.size()) {
      return false;
    } else {
      marks[count++] = ch;
    }
  }
  return count == marks.size();
}

bool IsFrame(std::string_view line) {
  const bool ruled = line.find_first_of("-=") != std::string_view::npos;
  return ruled && line.find_first_not_of("-=+*| \t") == std::string_view::npos;
}

bool IsMarksOnly(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return IsBlank(ch) || IsMark(ch); });
}

}  // namespace

TTextPuzzleReader::TLineKind TTextPuzzleReader::Classify(std::string_view line,
                                                         TCellTexts& oneLine,
                                                         TRowMarks& row) const {
  switch (ParseCollectionLine(line, oneLine)) {
    case TCollectionLine::kPuzzle:
      return Takes(TLineKind::kOneLine, false) ? TLineKind::kOneLine : TLineKind::kRefused;
    case TCollectionLine::kSkipped:
      return TLineKind::kSkipped;
    case TCollectionLine::kNotAPuzzle:
      break;
  }
  line = Trimmed(line);
  if (line.empty()) {
    return TLineKind::kSkipped;
  }
  if (format_ == TTextFormat::kLine) {
    return TLineKind::kRefused;
  }
  bool framed = false;
  if (ReadRow(line, row, framed)) {
    return Takes(TLineKind::kRow, framed) ? TLineKind::kRow : TLineKind::kFaultyRow;
  }
  if (IsFrame(line)) {
    return Takes(TLineKind::kFrame, true) ? TLineKind::kFrame : TLineKind::kRefused;
  }
  return OddLineKind(line);
}

// A line that is no puzzle, row or frame: a row gone wrong, a one-line puzzle gone wrong,
// or else perhaps a title.
TTextPuzzleReader::TLineKind TTextPuzzleReader::OddLineKind(std::string_view line) {
  const bool barred = line.find('|') != std::string_view::npos;
  const bool cells = line.size() >= kShortestFaultyRow && IsMarksOnly(line);
  if ((barred || cells) && line.size() <= kLongestFaultyRow) {
    return TLineKind::kFaultyRow;
  }
  if (barred || cells || line.size() >= kCollectionPuzzleLength) {
    return TLineKind::kRefused;
  }
  return TLineKind::kOther;
}

// framed: a row between bars or with spaces, or a frame line.
bool TTextPuzzleReader::Takes(TLineKind kind, bool framed) const {
  switch (format_) {
    case TTextFormat::kAuto:
      return true;
    case TTextFormat::kLine:
      return kind == TLineKind::kOneLine;
    case TTextFormat::kRows:
    case TTextFormat::kSdk:
      return kind == TLineKind::kRow && !framed;
    case TTextFormat::kSs:
    case TTextFormat::kBoxed:
      return (kind == TLineKind::kRow || kind == TLineKind::kFrame) && framed;
    case TTextFormat::kGrid:
      return false;
  }
  return false;
}

void TTextPuzzleReader::Take(std::string_view line, std::int64_t number) {
  TCellTexts oneLine;
  TRowMarks row{};
  switch (Classify(line, oneLine, row)) {
    case TLineKind::kSkipped:
      // A blank line ends a grid; a comment does not.
      if (Trimmed(line).empty()) {
        EndGridEarly();
        DropTitle();
      }
      break;
    case TLineKind::kOneLine:
      EndGridEarly();
      DropTitle();
      ready_.push_back({true, number, oneLine});
      break;
    case TLineKind::kRow:
      AddRow(number, &row);
      break;
    case TLineKind::kFaultyRow:
      AddRow(number, nullptr);
      break;
    case TLineKind::kFrame:
      break;
    case TLineKind::kRefused:
      EndGridEarly();
      DropTitle();
      Fault(number);
      break;
    case TLineKind::kOther:
      EndGridEarly();
      DropTitle();
      titleLine_ = number;
      break;
  }
}

void TTextPuzzleReader::Finish() {
  EndGridEarly();
  DropTitle();
}

bool TTextPuzzleReader::Next(TTextPuzzle& puzzle) {
  if (ready_.empty()) {
    return false;
  }
  puzzle = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

// row is null for a faulty row.
void TTextPuzzleReader::AddRow(std::int64_t number, const TRowMarks* row) {
  // The title, if any, belongs to this grid.
  titleLine_ = 0;
  if (rows_ == 0) {
    gridLine_ = number;
    faultyLine_ = 0;
  }
  if (row == nullptr) {
    if (faultyLine_ == 0) {
      faultyLine_ = number;
    }
  } else {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      CellTextOfMark((*row)[c - 1], grid_[c - 1][rows_]);
    }
  }
  if (++rows_ < kPuzzleRows) {
    return;
  }
  rows_ = 0;
  if (faultyLine_ != 0) {
    Fault(faultyLine_);
  } else {
    ready_.push_back({true, gridLine_, grid_});
  }
}

void TTextPuzzleReader::EndGridEarly() {
  if (rows_ > 0) {
    rows_ = 0;
    Fault(faultyLine_ != 0 ? faultyLine_ : gridLine_);
  }
}

// A line taken for a title that no grid followed.
void TTextPuzzleReader::DropTitle() {
  if (titleLine_ != 0) {
    Fault(titleLine_);
    titleLine_ = 0;
  }
}

void TTextPuzzleReader::Fault(std::int64_t number) {
  TTextPuzzle fault;
  fault.line = number;
  ready_.push_back(std::move(fault));
}

}  // namespace nonagrid
