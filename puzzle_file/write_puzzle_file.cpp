// Saving a grid. The grid is checked first, so that nothing is written that the reader
// would refuse; the file is then replaced as a whole (replace_file.h).
#include "puzzle_file/write_puzzle_file.h"

#include <string>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/replace_file.h"

namespace nonagrid {
namespace {

TPuzzleWriteResult Result(TFileError error, int row = 0, int column = 0) {
  TPuzzleWriteResult result;
  result.error = error;
  result.row = row;
  result.column = column;
  return result;
}

bool IsSaveableCell(const std::string& text) {
  return text.size() == 1 && IsCellCharacter(text[0]);
}

// The first cell, in the order the file is written, that cannot be saved: kUnsaveableCell
// with its row and column, or kNone when every cell can.
TPuzzleWriteResult CheckCells(const TCellTexts& texts) {
  for (int r = 1; r <= kPuzzleRows; ++r) {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      if (!IsSaveableCell(texts[c - 1][r - 1])) {
        return Result(TFileError::kUnsaveableCell, r, c);
      }
    }
  }
  return Result(TFileError::kNone);
}

std::string FileContents(const TCellTexts& texts) {
  std::string contents;
  contents.reserve(kPuzzleRows * (kPuzzleColumns + 2));
  for (int r = 1; r <= kPuzzleRows; ++r) {
    for (int c = 1; c <= kPuzzleColumns; ++c) contents += texts[c - 1][r - 1][0];
    contents += "\r\n";
  }
  return contents;
}

}  // namespace

TPuzzleWriteResult WritePuzzleFile(const std::string& path, const TCellTexts& texts) {
  const TPuzzleWriteResult checked = CheckCells(texts);
  if (!checked.ok()) return checked;
  if (!ReplaceFile(path, FileContents(texts))) return Result(TFileError::kFileAccess);
  return Result(TFileError::kNone);
}

}  // namespace nonagrid
