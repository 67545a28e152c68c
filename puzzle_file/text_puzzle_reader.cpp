#include "puzzle_file/text_puzzle_reader.h"

#include <algorithm>
#include <utility>

#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
namespace {

// The formats that hold one puzzle a line and no grids.
bool IsOneLineFormat(TTextFormat format) {
  return format == TTextFormat::kLine || format == TTextFormat::kCsv ||
         format == TTextFormat::kOpenSudoku || format == TTextFormat::kHodoku;
}

// True when after keeps every given of before and fills in more: the same puzzle on its
// way to a solution. The same grid twice is two puzzles.
bool FillsIn(const std::array<char, kPuzzleCells>& before,
             const std::array<char, kPuzzleCells>& after) {
  bool more = false;
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    if (before[i] != '.' && after[i] != before[i]) {
      return false;
    }
    more = more || after[i] != before[i];
  }
  return more;
}

}  // namespace

bool TTextPuzzleReader::Takes(TLineForm form) const {
  switch (format_) {
    case TTextFormat::kAuto:
      return true;
    case TTextFormat::kGrid:
      return false;
    case TTextFormat::kLine:
      return form == TLineForm::kLine;
    case TTextFormat::kCsv:
      return form == TLineForm::kCsv || form == TLineForm::kLine;
    case TTextFormat::kOpenSudoku:
      return form == TLineForm::kXml;
    case TTextFormat::kHodoku:
      return form == TLineForm::kHodoku;
    case TTextFormat::kRows:
    case TTextFormat::kSdk:
      return form == TLineForm::kPlainRow || form == TLineForm::kWindowRow;
    case TTextFormat::kSs:
    case TTextFormat::kBoxed:
    case TTextFormat::kSpaced:
      return form == TLineForm::kFramedRow;
    case TTextFormat::kCommas:
      return form == TLineForm::kCommaRow;
  }
  return false;
}

void TTextPuzzleReader::Take(std::string_view line, std::int64_t number) {
  // Some editors start a UTF-8 file with a byte order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    line.remove_prefix(kByteOrderMark.size());
  }
  const TTextLine read = ReadTextLine(line);
  if (skippingSection_) {
    const bool endsSection = read.shape == TLineShape::kSection ||
                             read.shape == TLineShape::kComment || read.shape == TLineShape::kTitle;
    if (!endsSection) {
      rowLikeLine_ = 0;
      return;
    }
    skippingSection_ = false;
  }
  const bool outsideGrid = rowCount_ == 0;
  TakeShaped(read, number);
  rowLikeLine_ = read.shape == TLineShape::kRowLike && outsideGrid ? number : 0;
}

void TTextPuzzleReader::TakeShaped(const TTextLine& read, std::int64_t number) {
  TRow row;
  row.line = number;
  std::copy_n(read.cells.begin(), row.cells.size(), row.cells.begin());
  switch (read.shape) {
    case TLineShape::kBlank:
      if (read.nineSpaces && rowCount_ > 0 && windowRows_) {
        row.cells.fill('.');
        AddRow(row);
      } else {
        BandBreak();
      }
      break;
    case TLineShape::kFrame:
      BandBreak();
      break;
    case TLineShape::kComment:
    case TLineShape::kMarkup:
    case TLineShape::kTitle:
      EndGrid();
      afterGrid_ = false;
      break;
    case TLineShape::kSection:
      EndGrid();
      afterGrid_ = false;
      skippingSection_ = !read.puzzleSection;
      break;
    case TLineShape::kPuzzle:
      EndGrid();
      if (Takes(read.form)) {
        Emit(number, read.cells);
        afterGrid_ = false;
      } else {
        Fault(number);
      }
      break;
    case TLineShape::kRow:
      if (Takes(read.form)) {
        row.window = read.form == TLineForm::kWindowRow;
        AddRow(row);
      } else if (IsOneLineFormat(format_)) {
        Fault(number);
      } else {
        row.faulty = true;
        AddRow(row);
      }
      break;
    case TLineShape::kCandidates:
      row.candidates = true;
      AddRow(row);
      break;
    case TLineShape::kRowLike:
      if (rowCount_ > 0) {
        row.faulty = true;
        AddRow(row);
      } else {
        afterGrid_ = false;
      }
      break;
    case TLineShape::kDamaged:
      EndGrid();
      Fault(number);
      break;
  }
}

void TTextPuzzleReader::Finish() { EndGrid(); }

bool TTextPuzzleReader::Next(TTextPuzzle& puzzle) {
  if (ready_.empty()) {
    return false;
  }
  puzzle = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

void TTextPuzzleReader::AddRow(const TRow& row) {
  if (rowCount_ == 0) {
    brokenAfterThird_ = false;
    brokenAfterSixth_ = false;
    windowRows_ = false;
    suspectFirstLine_ = rowLikeLine_;
  } else if (rowCount_ == 6 && brokenAfterThird_ && !brokenAfterSixth_) {
    // The first two bands were set apart and these are not: the first band was a grid
    // that ended early, and the second may begin the next grid.
    const std::array<TRow, 3> band = {rows_[3], rows_[4], rows_[5]};
    rowCount_ = 3;
    EndGrid();
    for (const TRow& kept : band) {
      AddRow(kept);
    }
  }
  windowRows_ = windowRows_ || row.window;
  rows_[rowCount_++] = row;
  if (rowCount_ == kPuzzleRows) {
    GridDone();
  }
}

// A blank or frame line: between bands it keeps the grid going, elsewhere it ends it.
void TTextPuzzleReader::BandBreak() {
  if (rowCount_ == 3) {
    brokenAfterThird_ = true;
  } else if (rowCount_ == 6 && brokenAfterThird_) {
    brokenAfterSixth_ = true;
  } else {
    EndGrid();
  }
}

// The grid under way, if any, ends before its ninth row.
void TTextPuzzleReader::EndGrid() {
  if (rowCount_ == 0) {
    return;
  }
  const auto begin = rows_.begin();
  const auto end = begin + rowCount_;
  rowCount_ = 0;
  if (std::any_of(begin, end, [](const TRow& row) { return row.candidates; })) {
    return;
  }
  const auto faulty = std::find_if(begin, end, [](const TRow& row) { return row.faulty; });
  if (faulty != end) {
    Fault(faulty->line);
  } else {
    // A grid one row short whose first row came out wrong began on the line before.
    Fault(suspectFirstLine_ != 0 ? suspectFirstLine_ : begin->line);
  }
}

void TTextPuzzleReader::GridDone() {
  rowCount_ = 0;
  if (std::any_of(rows_.begin(), rows_.end(), [](const TRow& row) { return row.candidates; })) {
    return;
  }
  const auto faulty =
      std::find_if(rows_.begin(), rows_.end(), [](const TRow& row) { return row.faulty; });
  if (faulty != rows_.end()) {
    Fault(faulty->line);
    return;
  }
  std::array<char, kPuzzleCells> cells{};
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    std::copy(rows_[r].cells.begin(), rows_[r].cells.end(), cells.begin() + r * kPuzzleColumns);
  }
  // Simple Sudoku writes the board in progress after the puzzle, and solvers their
  // working: the same puzzle again.
  if (afterGrid_ && FillsIn(lastGrid_, cells)) {
    return;
  }
  Emit(rows_[0].line, cells);
  afterGrid_ = true;
  lastGrid_ = cells;
}

void TTextPuzzleReader::Fault(std::int64_t number) {
  afterGrid_ = false;
  TTextPuzzle fault;
  fault.line = number;
  ready_.push_back(std::move(fault));
}

void TTextPuzzleReader::Emit(std::int64_t number, const std::array<char, kPuzzleCells>& cells) {
  TTextPuzzle& puzzle = ready_.emplace_back();
  puzzle.read = true;
  puzzle.line = number;
  for (int r = 0; r < kPuzzleRows; ++r) {
    for (int c = 0; c < kPuzzleColumns; ++c) {
      const char cell = cells[r * kPuzzleColumns + c];
      puzzle.texts[c][r].assign(1, cell == '.' ? ' ' : cell);
    }
  }
}

}  // namespace nonagrid
