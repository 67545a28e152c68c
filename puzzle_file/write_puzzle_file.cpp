// Saving a grid. The grid is checked first, so that nothing is written that the reader
// would refuse; the file is then replaced atomically through QSaveFile, which writes a
// temporary file beside the target and renames it over the target only on commit, and
// removes it on any failure.
#ifndef _WIN32
#include <unistd.h>
#endif

#include <optional>
#include <string>

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/save_target.h"
#include "puzzle_file/write_puzzle_file.h"

namespace nonagrid {
namespace {

TPuzzleWriteResult Result(TFileError error, int row = 0, int column = 0) {
  TPuzzleWriteResult result;
  result.error = error;
  result.row = row;
  result.column = column;
  return result;
}

bool IsSaveableCell(const std::string& text) {
  return text.size() == 1 && IsCellCharacter(text[0]);
}

// The first cell, in the order the file is written, that cannot be saved: kUnsaveableCell
// with its row and column, or kNone when every cell can.
TPuzzleWriteResult CheckCells(const TCellTexts& texts) {
  for (int r = 1; r <= kPuzzleRows; ++r) {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      if (!IsSaveableCell(texts[c - 1][r - 1])) {
        return Result(TFileError::kUnsaveableCell, r, c);
      }
    }
  }
  return Result(TFileError::kNone);
}

QByteArray FileContents(const TCellTexts& texts) {
  QByteArray contents;
  contents.reserve(kPuzzleRows * (kPuzzleColumns + 2));
  for (int r = 1; r <= kPuzzleRows; ++r) {
    for (int c = 1; c <= kPuzzleColumns; ++c) contents.append(texts[c - 1][r - 1][0]);
    contents.append("\r\n");
  }
  return contents;
}

// An existing target that is not a regular file (a device, a FIFO, a directory) is
// refused: renaming over it would replace it rather than write to it.
bool IsReplaceable(const QString& path) {
  const QFileInfo existing(path);
  return !existing.exists() || existing.isFile();
}

// handle() is a C library descriptor on POSIX only; on Windows QSaveFile's own sync at
// commit() is what the file gets.
bool SyncToDisk([[maybe_unused]] int fd) {
#ifdef _WIN32
  return true;
#else
  return ::fsync(fd) == 0;
#endif
}

// Everything is written, flushed and synced before commit(): QSaveFile (Qt 6.4) would still
// rename the temporary file over the target after a failed flush, putting a truncated file
// in place of the old one, and it ignores a failed sync.
bool ReplaceFile(const QString& path, const QByteArray& contents) {
  if (!IsReplaceable(path)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(contents) != contents.size() || !file.flush() || !SyncToDisk(file.handle())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

TPuzzleWriteResult WritePuzzleFile(const std::string& path, const TCellTexts& texts) {
  const TPuzzleWriteResult checked = CheckCells(texts);
  if (!checked.ok()) return checked;
  // QSaveFile would follow any link itself; it is given the link chain's end, checked.
  const std::optional<std::string> target = SaveTarget(path);
  if (!target || !ReplaceFile(QString::fromStdString(*target), FileContents(texts))) {
    return Result(TFileError::kFileAccess);
  }
  return Result(TFileError::kNone);
}

}  // namespace nonagrid
