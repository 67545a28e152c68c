// The name a file has on disk, for a name the file dialog gives.
#pragma once

#include <optional>
#include <string>

class QString;

namespace nonagrid {

// The bytes of the file system's own name for path, as the file dialog chose it. On Linux a
// file name is any bytes, and Qt shows a byte that is not UTF-8 as U+FFFD: a folder entry the
// dialog shows under such a name stands for its own bytes, not for the UTF-8 of what is shown.
// Empty when two entries of a folder show as the same name, and which was chosen cannot be
// told. Elsewhere (Windows), the path as UTF-8.
std::optional<std::string> FileSystemName(const QString& path);

}  // namespace nonagrid
