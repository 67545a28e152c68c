#include "cli/puzzle_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "cli/printable_name.h"
#include "cli/standard_output_file.h"
#include "puzzle_file/grid_file_detect.h"
#include "puzzle_file/read_puzzle_file.h"

namespace nonagrid {
namespace {

// Names are UTF-8 on every system; a plain std::string would be taken in the ANSI code page
// on Windows.
std::filesystem::path FilePath(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::optional<std::uint64_t> RegularFileSize(const std::string& name) {
  if (name == kStandardInputName) {
    return std::nullopt;
  }
  std::error_code error;
  const std::filesystem::path path = FilePath(name);
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return std::nullopt;
  }
  return size;
}

std::string ErrnoText() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

}  // namespace

TPuzzleSource::TPuzzleSource(std::vector<std::string> names, std::istream& standardInput,
                             TReport report)
    : names_(std::move(names)), standardInput_(standardInput), report_(std::move(report)) {
  if (names_.empty()) {
    names_.emplace_back(kStandardInputName);
  }
  std::uint64_t total = 0;
  bool allKnown = true;
  for (const std::string& name : names_) {
    sizes_.push_back(RegularFileSize(name));
    allKnown = allKnown && sizes_.back().has_value();
    total += sizes_.back().value_or(0);
  }
  if (allKnown) {
    totalBytes_ = total;
  }
}

TPuzzleSource::~TPuzzleSource() = default;

bool TPuzzleSource::Next(TBoard& board) {
  for (;;) {
    if (collection_) {
      if (NextCollectionPuzzle(board)) {
        return true;
      }
      FinishInput();
    }
    if (nextInput_ == names_.size()) {
      return false;
    }
    const std::string& name = names_[nextInput_++];
    if (OpenInput(name, board)) {
      return true;
    }
  }
}

// Leaves a collection open for NextCollectionPuzzle; true when the input was a grid file
// and board holds its puzzle.
bool TPuzzleSource::OpenInput(const std::string& name, TBoard& board) {
  currentName_ = PrintableName(name);
  puzzlesInInput_ = 0;
  // Reading the file that the results go to would feed the program its own output.
  if (IsStandardOutputFile(name)) {
    ReportFault(currentName_ + ": input file is output file");
    FinishInput();
    return false;
  }
  std::istream* in = &standardInput_;
  if (name != kStandardInputName) {
    // A folder cannot be opened as a file on some systems and cannot be read on others:
    // one message for all.
    std::error_code error;
    if (std::filesystem::is_directory(FilePath(name), error)) {
      ReportFault(currentName_ + ": cannot read: " + std::generic_category().message(EISDIR));
      FinishInput();
      return false;
    }
    errno = 0;
    file_ = std::make_unique<std::ifstream>(FilePath(name), std::ios::binary);
    if (!file_->is_open()) {
      ReportFault(currentName_ + ": cannot open: " + ErrnoText());
      FinishInput();
      return false;
    }
    in = file_.get();
  }

  // Every input is read through one buffer, which gives back what was read to tell a grid
  // file from a collection, and keeps what standard input holds beyond a grid file for
  // the next time it is named.
  const bool standardInput = name == kStandardInputName;
  input_ = std::make_unique<TPrefixedStreambuf>(
      standardInput ? std::exchange(standardInputLeft_, {}) : std::string(), *in->rdbuf());
  std::istream stream(input_.get());
  const std::string start = ReadFirstLineStart(stream);
  if (stream.bad()) {
    ReportReadError();
    FinishInput();
    return false;
  }
  input_->PutBack(start);
  if (IsGridFile(start)) {
    const bool read = ReadGridFile(board);
    FinishInput();
    return read;
  }
  if (!OpenCollection()) {
    ReportFault(currentName_ + ": not a text file");
    FinishInput();
  }
  return false;
}

bool TPuzzleSource::IsGridFile(const std::string& start) const {
  return format_ == TTextFormat::kAuto ? IsGridFileStart(start) : format_ == TTextFormat::kGrid;
}

// False, opening nothing, when the start of the input is evidently no text. Only what is at
// hand is looked at, so that a terminal or a slow pipe is never waited on.
bool TPuzzleSource::OpenCollection() {
  std::string start;
  while (start.size() < kTextCheckLength && input_->in_avail() > 0) {
    start.push_back(std::streambuf::traits_type::to_char_type(input_->sbumpc()));
  }
  input_->PutBack(start);
  if (!LooksLikeText(start)) {
    return false;
  }
  collection_ = std::make_unique<TCollectionLineReader>(*input_);
  puzzles_ = std::make_unique<TTextPuzzleReader>(format_);
  lineNumber_ = 0;
  return true;
}

bool TPuzzleSource::ReadGridFile(TBoard& board) {
  std::istream in(input_.get());
  const TPuzzleReadResult grid = ReadPuzzleStream(in);
  if (!grid.ok()) {
    ReportFault(currentName_ + ": " + grid.ErrorText());
    return false;
  }
  board = BoardFromCellTexts(grid.texts);
  puzzleLine_ = 1;
  return true;
}

bool TPuzzleSource::InputAtHand() const { return collection_ && collection_->InputAtHand(); }

std::uint64_t TPuzzleSource::BytesRead() const {
  return finishedBytes_ + (collection_ ? collection_->BytesRead() : 0);
}

bool TPuzzleSource::NextCollectionPuzzle(TBoard& board) {
  errno = 0;
  while (!TakeCollectionPuzzle(board)) {
    if (!collection_->ReadLine()) {
      // What the end of the input leaves are faults only, to be reported.
      puzzles_->Finish();
      TakeCollectionPuzzle(board);
      if (collection_->Failed()) {
        ReportReadError();
      } else if (puzzlesInInput_ == 0) {
        ReportFault(currentName_ + ": no puzzle");
      }
      return false;
    }
    puzzles_->Take(collection_->Line(), ++lineNumber_);
  }
  return true;
}

// The next puzzle the lines read so far hold, reporting the faults before it.
bool TPuzzleSource::TakeCollectionPuzzle(TBoard& board) {
  TTextPuzzle puzzle;
  while (puzzles_->Next(puzzle)) {
    if (puzzle.read) {
      ++puzzlesInInput_;
      board = BoardFromCellTexts(puzzle.texts);
      puzzleLine_ = puzzle.line;
      return true;
    }
    ++linesSkipped_;
    ReportFault(currentName_ + ":" + std::to_string(puzzle.line) + ": not a puzzle");
  }
  return false;
}

void TPuzzleSource::FinishInput() {
  puzzles_.reset();
  collection_.reset();
  if (input_ && names_[nextInput_ - 1] == kStandardInputName) {
    standardInputLeft_ = input_->TakeUnread();
  }
  input_.reset();
  file_.reset();
  finishedBytes_ += sizes_[nextInput_ - 1].value_or(0);
}

void TPuzzleSource::ReportFault(const std::string& message) {
  inputFault_ = true;
  report_(message);
}

void TPuzzleSource::ReportReadError() {
  ReportFault(currentName_ + ": cannot read: " + ErrnoText());
}

}  // namespace nonagrid
