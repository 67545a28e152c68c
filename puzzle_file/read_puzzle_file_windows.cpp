// Opening a puzzle file for reading on Windows. Only a regular file is read; Windows has no
// FIFOs to hang on, so checking the type before opening is enough here.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "puzzle_file/puzzle_file.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

TPuzzleReadResult ReadPuzzleFile(const std::string& path) {
  const std::filesystem::path native(std::u8string(path.begin(), path.end()));
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(native, error)) in.open(native, std::ios::binary);
  if (!in.is_open()) {
    TPuzzleReadResult result;
    result.ErrorText = kFileAccessError;
    return result;
  }
  return ReadPuzzleStream(in);
}

}  // namespace nonagrid
