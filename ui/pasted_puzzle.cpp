#include "ui/pasted_puzzle.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "puzzle_file/file_error.h"
#include "puzzle_file/puzzle_reader.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {
namespace {

// A text copied out of a page or a mail often starts with an empty line.
std::string_view WithoutLeadingLineEnds(std::string_view text) {
  const std::size_t start = text.find_first_not_of("\r\n");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// fileError: Load's fault, when the text is the window's grid file gone wrong.
std::optional<TPastedPuzzle> FirstPuzzle(std::streambuf& source, TFileError& fileError) {
  TPuzzleReader reader(source, TTextFormat::kAuto);
  TReadItem read;
  while (reader.Next(read)) {
    if (read.kind == TReadKind::kPuzzle)
      return TPastedPuzzle{read.Texts(), read.candidates != nullptr};
    if (read.kind == TReadKind::kFault && fileError == TFileError::kNone) {
      fileError = read.fileError;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TPastedPuzzle> ReadPastedPuzzle(std::string_view text) {
  std::stringbuf source{std::string(WithoutLeadingLineEnds(text))};
  TFileError fileError = TFileError::kNone;
  return FirstPuzzle(source, fileError);
}

std::optional<TPastedPuzzle> ReadDroppedFile(const std::string& path, std::string& refusal) {
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  std::error_code error;
  // A FIFO or a device would hold the window until it ends, if ever.
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
  TFileError fileError = in.is_open() ? TFileError::kNone : TFileError::kFileAccess;
  std::optional<TPastedPuzzle> puzzle;
  if (in.is_open()) puzzle = FirstPuzzle(*in.rdbuf(), fileError);
  if (in.bad()) fileError = TFileError::kFileAccess;
  refusal = puzzle ? std::string() : FileErrorText(fileError);
  return fileError == TFileError::kFileAccess ? std::nullopt : puzzle;
}

std::string PuzzleLine(const TCellTexts& texts) {
  std::string line;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::string& text = texts[c][r];
      line += text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] : '.';
    }
  }
  return line;
}

}  // namespace nonagrid
