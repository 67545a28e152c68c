// Loading a puzzle file dropped onto the window.
#include <optional>
#include <string>

#include <QByteArray>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include "ui/form1.h"
#include "ui/pasted_puzzle.h"

namespace nonagrid {
namespace {

// A file URL may name a machine. Windows reads a named one's file from that machine (a UNC
// path); elsewhere the path would be read here, from the wrong machine, so only this one's
// name is taken.
bool ReadableHere(const QUrl& url) {
#ifdef Q_OS_WIN
  return url.isLocalFile();
#else
  return url.isLocalFile() &&
         (url.host().isEmpty() ||
          url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0);
#endif
}

// The path's bytes, percent escapes decoded, must make a file name: no NUL, which would end
// the name early ("good.txt%00x" would load good.txt), and UTF-8 throughout, since a name
// made of other bytes would be read as one with U+FFFD in their place.
bool NamesAPath(const QUrl& url) {
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (bytes.contains('\0')) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString decoded = utf8(bytes);
  return !utf8.hasError();
}

// The one local file a drop carries, or an empty name when it carries anything else.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !ReadableHere(urls.front()) || !NamesAPath(urls.front())) return {};
#ifdef Q_OS_WIN
  return urls.front().toLocalFile();
#else
  return urls.front().adjusted(QUrl::RemoveAuthority).toLocalFile();
#endif
}

// Loading reads the file and leaves it where it is: a drop is taken only as a copy, never as
// a move, after which the source would delete the file.
bool TakeAsCopy(QDropEvent* event) {
  if (!(event->possibleActions() & Qt::CopyAction)) return false;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

// A drop is a Load with the file already chosen, so it is refused whenever Load is off: a
// search may be running, and drops arrive inside it too (docs/design.md, "The view
// contract").
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!searching_ && !DroppedFile(event->mimeData()).isEmpty()) TakeAsCopy(event);
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (searching_ || path.isEmpty() || !TakeAsCopy(event)) return;
  std::string refusal;
  const std::optional<TPastedPuzzle> puzzle = ReadDroppedFile(path.toUtf8().toStdString(), refusal);
  ShowReadPuzzle(puzzle, refusal.empty() ? QStringLiteral("The file holds no puzzle")
                                         : QString::fromStdString(refusal));
}

}  // namespace nonagrid
