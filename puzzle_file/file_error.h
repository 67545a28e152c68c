// What can go wrong reading or saving a puzzle file, and the message the user sees for it.
#pragma once

#include <string>

namespace nonagrid {

enum class TFileError {
  kNone,
  kFileAccess,        // the file cannot be opened, read, created or written
  kFileFormat,        // one of the first 9 lines is not 9 characters long, or there are fewer
  kInvalidCharacter,  // a line of 9 holds something else than a space or a digit 0-9
  kUnsaveableCell,    // a cell to be saved does not hold exactly one space or digit
};

// The message shown for error: "File access error", "File format error", "Invalid
// character in format", or for kUnsaveableCell "Cannot save: the cell in row R, column C
// does not hold a single digit or space" with the cell's row and column. Empty for kNone.
std::string FileErrorText(TFileError error, int row = 0, int column = 0);

}  // namespace nonagrid
