/*
 * Turns a file error into the message for the user, with the cell's place when a cell cannot be
 * saved.
 */
#include "puzzle_file/file_error.h"

namespace nonagrid {

std::string FileErrorText(TFileError error, int row, int column) {
  switch (error) {
    case TFileError::kNone:
      return {};
    case TFileError::kFileAccess:
      return "File access error";
    case TFileError::kFileFormat:
      return "File format error";
    case TFileError::kInvalidCharacter:
      return "Invalid character in format";
    case TFileError::kUnsaveableCell:
      return "Cannot save: the cell in row " + std::to_string(row) + ", column " +
             std::to_string(column) + " does not hold a single digit or space";
  }
  // The switch has no default, so a compiler can warn when a new enumerator lacks a message.
  return {};
}

}  // namespace nonagrid
