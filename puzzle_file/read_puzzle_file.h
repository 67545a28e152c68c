// Reading the puzzle grid file: 9 lines of 9 characters, one line per row and one
// character per cell, a space for an empty cell and a digit 1-9 for a given. One byte per
// character; a byte order mark at the start is skipped. A 0 reads as an empty cell: the
// window cannot type one, so a file's 0 was written elsewhere for an empty cell, and as a
// given it would make the puzzle unsolvable. Reading accepts LF, CR LF or a lone CR as line
// end, stops at a Ctrl-Z byte (0x1A) and ignores everything after the 9th line.
#pragma once

#include <istream>
#include <string>

#include "engine/cell_texts.h"
#include "puzzle_file/file_error.h"

namespace nonagrid {

struct TPuzzleReadResult {
  // Nothing is read until the file is open.
  TFileError error = TFileError::kFileAccess;
  TCellTexts texts;  // on success: 81 one-character texts; otherwise all empty

  bool ok() const { return error == TFileError::kNone; }
  // The message to show the user on failure.
  std::string ErrorText() const { return FileErrorText(error); }
};

// path is UTF-8. Fails with kFileAccess when the file cannot be opened or read, kFileFormat
// when one of the first 9 lines is not exactly 9 characters long (or there are fewer than
// 9), kInvalidCharacter for any other character than a space or a digit 0-9 in a line of 9;
// the first faulty line decides, and within a line the length is judged before the
// characters. Never a partial grid. Only a regular file is read: a directory, a device or a
// FIFO gives kFileAccess without waiting.
TPuzzleReadResult ReadPuzzleFile(const std::string& path);

// The same reading rules over an open stream; the file reader and the fuzzer share it. A
// stream that has already failed, or goes bad while it is read, gives kFileAccess. Reads no
// more than it needs: at most the first 10 characters of each of the 9 lines and the line
// ends between them, so a huge line costs neither memory nor time.
TPuzzleReadResult ReadPuzzleStream(std::istream& in);

}  // namespace nonagrid
