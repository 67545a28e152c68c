// Opening a puzzle file for reading on Windows. Only a regular file is read; Windows has no
// FIFOs to hang on, so checking the type before opening is enough here.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "puzzle_file/read_puzzle_file.h"

namespace nonagrid {

TPuzzleReadResult ReadPuzzleFile(const std::string& path) {
  const std::filesystem::path native(std::u8string(path.begin(), path.end()));
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(native, error)) in.open(native, std::ios::binary);
  if (!in.is_open()) {
    return TPuzzleReadResult();  // as it starts: kFileAccess
  }
  return ReadPuzzleStream(in);
}

}  // namespace nonagrid
