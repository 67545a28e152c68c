// Reading a puzzle file dropped onto the window.
#include <optional>
#include <string>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QString>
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

// The one local file a drop carries, or an empty name when it carries anything else.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !ReadableHere(urls.front())) return {};
#ifdef Q_OS_WIN
  return urls.front().toLocalFile();
#else
  return urls.front().adjusted(QUrl::RemoveAuthority).toLocalFile();
#endif
}

}  // namespace

// A drop is a Load with the file already chosen, so it is refused whenever Load is off: a
// search may be running, and drops arrive inside it too (docs/design.md, "The view
// contract").
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!searching_ && !DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (searching_ || path.isEmpty()) return;
  event->acceptProposedAction();
  std::string refusal;
  const std::optional<TPastedPuzzle> puzzle = ReadDroppedFile(path.toUtf8().toStdString(), refusal);
  ShowReadPuzzle(puzzle, refusal.empty() ? QStringLiteral("The file holds no puzzle")
                                         : QString::fromStdString(refusal));
}

}  // namespace nonagrid
