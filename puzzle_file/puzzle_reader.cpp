#include "puzzle_file/puzzle_reader.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "puzzle_file/file_error.h"
#include "puzzle_file/grid_grammar.h"
#include "puzzle_file/grid_line.h"
#include "puzzle_file/line_grammar.h"
#include "puzzle_file/line_puzzle.h"
#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/text_shape.h"
#include "puzzle_file/window_row.h"

namespace nonagrid {
namespace {

// How much of an opening that tells no format is held before it is taken for plain lines.
constexpr std::uint64_t kLongestOpening = 1 << 20;

bool IsBlankLine(const std::string& line) { return Trimmed(line).empty(); }

bool IsSection(std::string_view text) {
  return text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
         AllOf(text.substr(1, text.size() - 2),
               [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; });
}

// A JSON array or object: '{', or '[' before a value rather than a section's name.
bool IsJson(std::string_view text) {
  if (text.front() == '{') return true;
  if (text.front() != '[') return false;
  const std::string_view value = Trimmed(text.substr(1));
  return value.empty() || value.front() == '{' || value.front() == '[' || value.front() == '"' ||
         value.front() == ']' || std::isdigit(static_cast<unsigned char>(value.front())) != 0;
}

bool IsGridFormat(TTextFormat format) {
  return format == TTextFormat::kRows || format == TTextFormat::kSdk ||
         format == TTextFormat::kSs || format == TTextFormat::kBoxed ||
         format == TTextFormat::kSpaced || format == TTextFormat::kCommas;
}

}  // namespace

TPuzzleReader::TPuzzleReader(std::streambuf& source, TTextFormat format)
    : lines_(source), named_(format) {}

TPuzzleReader::~TPuzzleReader() = default;

bool TPuzzleReader::Next(TReadItem& item) {
  for (;;) {
    if (!out_.empty()) {
      item = std::move(out_.front());
      out_.pop_front();
      return true;
    }
    if (ended_) return false;
    if (!opened_) {
      opened_ = true;
      Open();
    } else if (!held_.empty()) {
      const THeldLine& line = held_.front();
      Feed(line.text, line.tooLong, line.number);
      held_.pop_front();
    } else if (lines_.ReadLine()) {
      // Past the opening, no line is held: the grammar takes it where the reader keeps it.
      Feed(lines_.Line(), lines_.TooLong(), ++number_);
    } else {
      if (grid_) grid_->Finish();
      ended_ = true;
    }
  }
}

// Reads one more line into held_; a blank line after a blank one only moves its number on,
// so that no run of blank lines costs memory.
bool TPuzzleReader::Hold() {
  if (!lines_.ReadLine()) return false;
  ++number_;
  std::string text(lines_.Line());
  if (number_ == 1 && text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
    text.erase(0, kByteOrderMark.size());
  }
  if (held_.size() > 9 && !lines_.TooLong() && IsBlankLine(text) &&
      IsBlankLine(held_.back().text) && !held_.back().tooLong) {
    held_.back().number = number_;
    return true;
  }
  heldBytes_ += text.size();
  held_.push_back({std::move(text), lines_.TooLong(), number_});
  return true;
}

void TPuzzleReader::Open() {
  if (named_ == TTextFormat::kGrid) {
    ReadWindowFile();
    return;
  }
  if (named_ != TTextFormat::kAuto) {
    Hold();
    StartGrammar(named_);
  } else if (OpensWindowFile()) {
    ReadWindowFile();
    return;
  } else {
    TellFormat();
  }
  const auto binary = [](const THeldLine& line) {
    return line.text.find('\0') != std::string::npos;
  };
  if (std::any_of(held_.begin(), held_.end(), binary)) {
    Give(TReadKind::kFault, 0, "not a text file");
    ended_ = true;
  }
}

// The window's grid file: its first line is a row of nine spaces or digits, and no line of
// the nine is a row of another format ("..3.2.6.."); when none of them holds a space, no
// row of nine follows them either, as in a collection of grids of digits. Faulty lines
// among the nine are the window's file gone wrong, for Load's message.
bool TPuzzleReader::OpensWindowFile() {
  bool space = false;
  for (std::size_t r = 0; r < static_cast<std::size_t>(kPuzzleRows); ++r) {
    if (held_.size() == r && !Hold()) return r > 0;
    const std::string& text = held_[r].text;
    const std::string_view line = std::string_view(text).substr(0, text.find('\x1a'));
    const bool windowRow = IsWindowRow(line);
    if (r == 0 && (held_[r].tooLong || !windowRow)) return false;
    if (!windowRow &&
        ReadGridLine(TGridRowStyle::kPlain, Trimmed(line)).kind == TGridLineKind::kRow) {
      return false;
    }
    space = space || (windowRow && line.find(' ') != std::string_view::npos);
    if (line.size() < text.size()) return true;
  }
  return space || NothingButBlankThenNoRow();
}

// After nine rows of digits: what follows the blank lines after them is no row of nine.
bool TPuzzleReader::NothingButBlankThenNoRow() {
  while (Hold()) {
    const THeldLine& next = held_.back();
    if (next.tooLong) return true;
    if (!IsBlankLine(next.text)) {
      return ReadGridLine(TGridRowStyle::kPlain, Trimmed(next.text)).kind != TGridLineKind::kRow;
    }
  }
  return true;
}

void TPuzzleReader::TellFormat() {
  for (std::size_t at = 0;; ++at) {
    // A blank line may join the run held before it rather than add one.
    while (at == held_.size()) {
      if (heldBytes_ > kLongestOpening || !Hold()) {
        StartGrammar(TTextFormat::kLine);
        return;
      }
    }
    if (held_[at].tooLong) continue;
    if (const std::optional<TTextFormat> format = FormatOfLine(held_[at].text)) {
      if (*format == TTextFormat::kAuto) {
        Give(TReadKind::kFault, 0,
             "JSON is not read (a puzzle is 81 cells on one line, or a grid)");
        ended_ = true;
        held_.clear();
        return;
      }
      StartGrammar(*format);
      return;
    }
  }
}

// The format a line of the opening shows; kAuto for JSON, none when it shows none.
std::optional<TTextFormat> TPuzzleReader::FormatOfLine(const std::string& line) {
  const std::string_view text = Trimmed(line);
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    sdkHeader_ =
        sdkHeader_ || (text.size() >= 2 && std::isupper(static_cast<unsigned char>(text[1])) &&
                       (text.size() == 2 || text[2] == ' '));
    return std::nullopt;
  }
  if (IsSection(text)) return TTextFormat::kSdk;
  if (IsJson(text)) return TTextFormat::kAuto;
  if (text.front() == '<') return TTextFormat::kOpenSudoku;
  if (ReadLibraryLine(text).kind != TLinePuzzleKind::kNone) return TTextFormat::kHodoku;
  const TLinePuzzle plain = ReadPlainLine(line);
  if (plain.kind == TLinePuzzleKind::kPuzzle || plain.kind == TLinePuzzleKind::kCandidates) {
    return plain.fields ? TTextFormat::kCsv : TTextFormat::kLine;
  }
  const auto row = [&](TGridRowStyle style) {
    const TGridLineKind kind = ReadGridLine(style, text).kind;
    return kind == TGridLineKind::kRow ||
           (style == TGridRowStyle::kGroups && kind == TGridLineKind::kCandidates);
  };
  if (row(TGridRowStyle::kGroups)) return TTextFormat::kSs;
  if (row(TGridRowStyle::kCommas)) return TTextFormat::kCommas;
  if (row(TGridRowStyle::kSpaced)) {
    return text.find('|') != std::string_view::npos ? TTextFormat::kBoxed : TTextFormat::kSpaced;
  }
  if (row(TGridRowStyle::kPlain)) return sdkHeader_ ? TTextFormat::kSdk : TTextFormat::kRows;
  return std::nullopt;
}

void TPuzzleReader::StartGrammar(TTextFormat format) {
  told_ = format;
  if (IsGridFormat(format)) {
    grid_ = std::make_unique<TGridGrammar>(format, out_);
  } else {
    line_ = std::make_unique<TLineGrammar>(format, out_);
  }
}

// Nine lines as Load reads them; what follows is not read. A Ctrl-Z byte ends the text, and
// the lines after it read as empty.
void TPuzzleReader::ReadWindowFile() {
  told_ = TTextFormat::kGrid;
  ended_ = true;
  TCellTexts texts;
  bool zero = false;
  bool textEnded = false;
  for (int r = 1; r <= kPuzzleRows; ++r) {
    std::string line;
    bool tooLong = false;
    if (!textEnded && (static_cast<std::size_t>(r) <= held_.size() || Hold())) {
      const THeldLine& held = held_[r - 1];
      tooLong = held.tooLong;
      line = held.text;
      const std::size_t ctrlZ = line.find('\x1a');
      textEnded = ctrlZ != std::string::npos;
      line.resize(std::min(line.size(), ctrlZ));
    }
    const TFileError error =
        tooLong ? TFileError::kFileFormat : ReadWindowRow(line, r, texts, zero);
    if (error != TFileError::kNone) {
      const std::string detail = tooLong ? "(row " + std::to_string(r) + " has more than " +
                                               std::to_string(TTextLineReader::kLongestLine) +
                                               " characters, a row has 9)"
                                         : WindowRowFaultDetail(line, r);
      Give(TReadKind::kFault, r, FileErrorText(error) + " " + detail);
      out_.back().fileError = error;
      return;
    }
  }
  if (!textEnded) lines_.SkipPastCtrlZ();
  held_.clear();
  if (zero) Give(TReadKind::kNote, 0, "0 read as an empty cell");
  TReadItem& puzzle = out_.emplace_back();
  puzzle.line = 1;
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    const char cell = texts[i % 9][i / 9][0];
    puzzle.cells[i] = cell == ' ' ? '.' : cell;
  }
}

void TPuzzleReader::Feed(std::string_view text, bool tooLong, std::int64_t number) {
  if (tooLong) {
    if (grid_) grid_->TakeTooLong(number);
    if (line_) line_->TakeTooLong(number);
    return;
  }
  if (grid_) grid_->Take(text, number);
  if (line_) line_->Take(text, number);
}

void TPuzzleReader::Give(TReadKind kind, std::int64_t line, std::string message) {
  TReadItem& item = out_.emplace_back();
  item.kind = kind;
  item.line = line;
  item.message = std::move(message);
}

}  // namespace nonagrid
