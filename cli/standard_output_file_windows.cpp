// The same file is the same volume serial number and file index.
#include <filesystem>
#include <string>

#include <windows.h>

#include "cli/standard_output_file.h"

namespace nonagrid {
namespace {

bool SameFile(HANDLE one, HANDLE other) {
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  return GetFileInformationByHandle(one, &a) && GetFileInformationByHandle(other, &b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

bool IsStandardOutputFile(const std::string& name) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output == INVALID_HANDLE_VALUE || output == nullptr ||
      GetFileType(output) != FILE_TYPE_DISK) {
    return false;
  }
  if (name == "-") {
    return SameFile(GetStdHandle(STD_INPUT_HANDLE), output);
  }
  // The name is UTF-8, and a path made from a u8string holds it as Windows' UTF-16.
  const std::filesystem::path path(std::u8string(name.begin(), name.end()));
  // Asking for no access at all is enough to read the file's identity, and is granted
  // whatever the file's sharing mode.
  const HANDLE input =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (input == INVALID_HANDLE_VALUE) {
    return false;
  }
  const bool same = SameFile(input, output);
  CloseHandle(input);
  return same;
}

}  // namespace nonagrid
