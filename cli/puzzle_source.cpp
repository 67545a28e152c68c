#include "cli/puzzle_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "cli/printable_name.h"
#include "cli/standard_output_file.h"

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

// "--count 5 FILE" takes 5 for a file: a missing file named by a number gets a hint.
std::string CountHint(const std::string& name) {
  const bool number = !name.empty() && std::all_of(name.begin(), name.end(),
                                                   [](char ch) { return ch >= '0' && ch <= '9'; });
  return number && errno == ENOENT ? "; did you mean --count=" + name + "?" : "";
}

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

bool TPuzzleSource::Next(TSourcePuzzle& puzzle) {
  for (;;) {
    if (reader_) {
      if (NextOfInput(puzzle)) {
        return true;
      }
      FinishInput();
    }
    if (nextInput_ == names_.size()) {
      return false;
    }
    OpenInput(names_[nextInput_++]);
  }
}

// Leaves the input open in reader_, unless it cannot be read at all.
void TPuzzleSource::OpenInput(const std::string& name) {
  currentName_ = std::make_shared<const std::string>(PrintableName(name));
  const std::string& printable = *currentName_;
  puzzlesInInput_ = 0;
  // Reading the file that the results go to would feed the program its own output.
  if (IsStandardOutputFile(name)) {
    ReportFault(printable + ": input file is output file");
    FinishInput();
    return;
  }
  std::istream* in = &standardInput_;
  if (name != kStandardInputName) {
    // A folder cannot be opened as a file on some systems and cannot be read on others:
    // one message for all.
    std::error_code error;
    if (std::filesystem::is_directory(FilePath(name), error)) {
      ReportFault(printable + ": cannot read: " + std::generic_category().message(EISDIR));
      FinishInput();
      return;
    }
    errno = 0;
    file_ = std::make_unique<std::ifstream>(FilePath(name), std::ios::binary);
    if (!file_->is_open()) {
      ReportFault(printable + ": cannot open: " + ErrnoText() + CountHint(name));
      FinishInput();
      return;
    }
    in = file_.get();
  }
  // Standard input keeps what a grid file left beyond its Ctrl-Z for the next time it is
  // named.
  const bool standardInput = name == kStandardInputName;
  input_ = std::make_unique<TPrefixedStreambuf>(
      standardInput ? std::exchange(standardInputLeft_, {}) : std::string(), *in->rdbuf());
  reader_ = std::make_unique<TPuzzleReader>(*input_, format_);
}

bool TPuzzleSource::InputAtHand() const { return reader_ && reader_->InputAtHand(); }

std::uint64_t TPuzzleSource::BytesRead() const {
  return finishedBytes_ + (reader_ ? reader_->BytesRead() : 0);
}

// The next puzzle of the input, reporting the faults and notes before it.
bool TPuzzleSource::NextOfInput(TSourcePuzzle& puzzle) {
  errno = 0;
  TReadItem read;
  bool refused = false;  // the input as a whole, or the window's grid file
  const auto where = [&] {
    return *currentName_ + (read.line > 0 ? ":" + std::to_string(read.line) : std::string()) + ": ";
  };
  while (reader_->Next(read)) {
    switch (read.kind) {
      case TReadKind::kPuzzle:
        ++puzzlesInInput_;
        puzzle.board = BoardFromCellTexts(read.Texts());
        puzzle.file = currentName_;
        puzzle.line = read.line;
        return true;
      case TReadKind::kFault:
        refused = read.line == 0 || reader_->Format() == TTextFormat::kGrid;
        if (!refused) ++linesSkipped_;
        ReportFault(where() + read.message);
        break;
      case TReadKind::kNote:
        report_(where() + read.message);
        break;
    }
  }
  if (reader_->Failed()) {
    ReportReadError();
  } else if (puzzlesInInput_ == 0 && !refused) {
    ReportFault(*currentName_ + ": no puzzle");
  }
  return false;
}

void TPuzzleSource::FinishInput() {
  reader_.reset();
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
  ReportFault(*currentName_ + ": cannot read: " + ErrnoText());
}

}  // namespace nonagrid
