// Replacing a file on Windows through QSaveFile, which writes a temporary file beside the
// target and renames it over the target only on commit, and removes it on any failure.
// Windows has no sticky folders shared by users the way /tmp is: QSaveFile follows the name
// as Windows resolves it.
#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "puzzle_file/replace_file.h"

namespace nonagrid {
namespace {

// An existing target that is not a regular file (a device, a directory) is refused: renaming
// over it would replace it rather than write to it.
bool IsReplaceable(const QString& path) {
  const QFileInfo existing(path);
  return !existing.exists() || existing.isFile();
}

}  // namespace

// Everything is written and flushed before commit(): QSaveFile (Qt 6.4) would still rename
// the temporary file over the target after a failed flush, putting a truncated file in place
// of the old one. commit() syncs the file to disk.
bool ReplaceFile(const std::string& path, const std::string& contents) {
  const QString name = QString::fromStdString(path);
  if (!IsReplaceable(name)) return false;
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = QByteArray::fromStdString(contents);
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

TSaveName LookUpSaveName(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (!IsReplaceable(name)) return TSaveName::kRefused;
  const QFileInfo existing(name);
  return existing.exists() || existing.isSymLink() ? TSaveName::kTaken : TSaveName::kNew;
}

}  // namespace nonagrid
