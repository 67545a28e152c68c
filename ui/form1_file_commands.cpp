// The Load and Save commands.
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "engine/cell_texts.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/write_puzzle_file.h"
#include "ui/form1.h"
#include "ui/show_message.h"

namespace nonagrid {
namespace {

// The file the user chose in dialog, or an empty name when the dialog was cancelled.
QString ChooseFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace

void TForm1::LoadClick() {
  const QString path = ChooseFile(*OpenDialog1);
  if (!path.isEmpty()) LoadFile(path);
}

void TForm1::LoadFile(const QString& path) {
  const TPuzzleReadResult result = ReadPuzzleFile(path.toUtf8().toStdString());
  if (!result.ok()) {
    // The grid stays as it was: a wrong file must not cost the user the puzzle on screen.
    ShowMessage(this, QString::fromStdString(result.ErrorText()));
    return;
  }
  ShowPuzzle(result.texts);
}

void TForm1::ShowPuzzle(const TCellTexts& texts) {
  EndTimeline();
  board_->ShowTexts(texts);
}

void TForm1::SaveClick() {
  const QString path = ChooseFile(*SaveDialog1);
  if (path.isEmpty()) return;
  // A link counts as an existing file even when it leads nowhere: saving writes its target.
  const QFileInfo chosen(path);
  if ((chosen.exists() || chosen.isSymLink()) &&
      !AskYesNo(this, QStringLiteral("Confirmation"),
                QStringLiteral("Are you sure to overwrite?"))) {
    return;
  }
  const TPuzzleWriteResult result = WritePuzzleFile(path.toUtf8().toStdString(), CellTexts());
  if (!result.ok()) ShowMessage(this, QString::fromStdString(result.ErrorText()));
}

}  // namespace nonagrid
