// Saving a grid as a puzzle file: the format read_puzzle_file.h reads, every row ended with
// CR LF, so a saved grid is 99 bytes.
#pragma once

#include <string>

#include "engine/cell_texts.h"
#include "puzzle_file/file_error.h"

namespace nonagrid {

struct TPuzzleWriteResult {
  TFileError error = TFileError::kFileAccess;
  int row = 0;     // for kUnsaveableCell: the cell's row
  int column = 0;  // and its column

  bool ok() const { return error == TFileError::kNone; }
  // The message to show the user on failure.
  std::string ErrorText() const { return FileErrorText(error, row, column); }
};

// Replaces the file at path (its bytes; UTF-8 on Windows) with the grid, atomically, as ReplaceFile
// does (replace_file.h): the old file survives any failure untouched and no temporary file is left
// behind; a symbolic link replaces the file it leads to, and a link another user planted in
// a shared sticky folder is refused. A grid with a cell that is not exactly one space or one
// digit 0-9 is refused before the disk is touched, with kUnsaveableCell and the first such
// cell in the order the file is written; any input/output failure gives kFileAccess.
TPuzzleWriteResult WritePuzzleFile(const std::string& path, const TCellTexts& texts);

}  // namespace nonagrid
