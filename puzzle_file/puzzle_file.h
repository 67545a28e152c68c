// The puzzle text file: 9 lines of 9 characters, one line per row and one character per
// cell, a space for an empty cell and a digit 0-9 for a given. No header, one byte per
// character. Reading accepts LF, CR LF or a lone CR as line end, stops at a Ctrl-Z byte
// (0x1A) and ignores everything after the 9th line; writing ends every row with CR LF, so a
// saved grid is 99 bytes.
#pragma once

#include <array>
#include <istream>
#include <string>

namespace nonagrid {

// The 81 cell texts, indexed [c - 1][r - 1] (column first), as in the engine's TCellTexts.
using TPuzzleTexts = std::array<std::array<std::string, 9>, 9>;

struct TPuzzleReadResult {
  bool ok = false;
  TPuzzleTexts texts;     // on success: 81 one-character texts
  std::string ErrorText;  // on failure: the message to show the user
};

struct TPuzzleWriteResult {
  bool ok = false;
  std::string ErrorText;  // on failure: the message to show the user
};

// path is UTF-8. Fails with "File access error" when the file cannot be opened or read,
// "File format error" when one of the first 9 lines is not exactly 9 characters long (or
// there are fewer than 9), "Invalid character in format" for any other character than a
// space or a digit 0-9 in a line of 9; the first faulty line decides, and within a line the
// length is judged before the characters. Never a partial grid. Only a regular file is
// read: a directory, a device or a FIFO gives "File access error" without waiting.
TPuzzleReadResult ReadPuzzleFile(const std::string& path);

// The same reading rules over an open stream; the file reader and the fuzzer share it. A
// stream that has already failed, or goes bad while it is read, gives "File access error".
// Reads no more than it needs: at most the first 10 characters of each of the 9 lines and
// the line ends between them, so a huge line costs neither memory nor time.
TPuzzleReadResult ReadPuzzleStream(std::istream& in);

// Replaces the file at path (UTF-8) with the grid, atomically: the old file survives any
// failure untouched and no temporary file is left behind. A grid with a cell that is not
// exactly one space or one digit 0-9 is refused before the disk is touched, with "Cannot
// save: the cell in row R, column C does not hold a single digit or space"; any
// input/output failure gives "File access error". Saving needs write access to the folder,
// not only to the file, and an existing path that is not a regular file (a device, a FIFO)
// is not replaced.
TPuzzleWriteResult WritePuzzleFile(const std::string& path, const TPuzzleTexts& texts);

}  // namespace nonagrid
