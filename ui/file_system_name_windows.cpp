// Windows names files in UTF-16, which a QString holds as it is.
#include <QString>

#include "ui/file_system_name.h"

namespace nonagrid {

std::optional<std::string> FileSystemName(const QString& path) {
  return path.toUtf8().toStdString();
}

}  // namespace nonagrid
