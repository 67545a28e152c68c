// Names are matched one folder at a time: only a part that shows U+FFFD can stand for other
// bytes, and only the entries of the folder it lies in can be what it stands for.
#include <dirent.h>

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QString>
#include <QStringList>

#include "ui/file_system_name.h"

namespace nonagrid {
namespace {

// The one entry of folder that the dialog shows as shown, or its UTF-8 when there is none:
// a name typed for a new file is what it shows.
std::optional<QByteArray> EntryShownAs(const QByteArray& folder, const QString& shown) {
  QByteArray found = shown.toUtf8();
  DIR* entries = ::opendir(folder.constData());
  if (entries == nullptr) return found;
  int matches = 0;
  while (const dirent* entry = ::readdir(entries)) {
    if (QFile::decodeName(entry->d_name) == shown) {
      found = QByteArray(entry->d_name);
      ++matches;
    }
  }
  ::closedir(entries);
  if (matches > 1) return std::nullopt;
  return found;
}

}  // namespace

std::optional<std::string> FileSystemName(const QString& path) {
  if (!path.contains(QChar::ReplacementCharacter)) return path.toUtf8().toStdString();
  QByteArray bytes;  // the parts so far
  const QStringList parts = path.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // The first part of an absolute path is the empty one before its "/".
    const QByteArray folder = i == 0 ? QByteArray(".") : bytes.isEmpty() ? QByteArray("/") : bytes;
    if (i > 0) bytes += '/';
    const std::optional<QByteArray> entry = parts[i].contains(QChar::ReplacementCharacter)
                                                ? EntryShownAs(folder, parts[i])
                                                : parts[i].toUtf8();
    if (!entry) return std::nullopt;
    bytes += *entry;
  }
  return bytes.toStdString();
}

}  // namespace nonagrid
