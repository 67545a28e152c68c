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

// Replaces the file at path (UTF-8) with the grid, atomically: the old file survives any
// failure untouched and no temporary file is left behind. A grid with a cell that is not
// exactly one space or one digit 0-9 is refused before the disk is touched, with
// kUnsaveableCell and the first such cell in the order the file is written; any
// input/output failure gives kFileAccess. Saving needs write access to the folder, not only
// to the file, and an existing path that is not a regular file (a device, a FIFO, a folder)
// is not replaced. A path that is a symbolic link replaces the file the link leads to, and
// the link stays; a link planted by another user in a shared sticky folder is refused with
// kFileAccess before anything is written (see save_target.h).
TPuzzleWriteResult WritePuzzleFile(const std::string& path, const TCellTexts& texts);

}  // namespace nonagrid
