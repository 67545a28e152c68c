// The same file is the same volume serial number and file index.
#include <cstddef>
#include <string>

#include <windows.h>

#include "cli/standard_output_file.h"

namespace nonagrid {
namespace {

std::wstring Wide(const std::string& utf8) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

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
  // Asking for no access at all is enough to read the file's identity, and is granted
  // whatever the file's sharing mode.
  const HANDLE input =
      CreateFileW(Wide(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (input == INVALID_HANDLE_VALUE) {
    return false;
  }
  const bool same = SameFile(input, output);
  CloseHandle(input);
  return same;
}

}  // namespace nonagrid
