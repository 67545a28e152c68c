// The Load and Save commands.
#include <optional>
#include <string>

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "engine/cell_texts.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/replace_file.h"
#include "puzzle_file/write_puzzle_file.h"
#include "ui/file_system_name.h"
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
  const QString path = ChooseFile(OpenFileDialog());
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
  const QString chosen = ChooseFile(SaveFileDialog());
  if (chosen.isEmpty()) return;
  const std::optional<std::string> path = FileSystemName(chosen);
  const TSaveName found = path ? LookUpSaveName(*path) : TSaveName::kRefused;
  if (found == TSaveName::kRefused) {
    ShowMessage(this, QString::fromStdString(FileErrorText(TFileError::kFileAccess)));
    return;
  }
  // A link counts as an existing file even when it leads nowhere: saving writes its target.
  if (found == TSaveName::kTaken && !AskYesNo(this, QStringLiteral("Confirmation"),
                                              QStringLiteral("Are you sure to overwrite?"))) {
    return;
  }
  const TPuzzleWriteResult result = WritePuzzleFile(*path, CellTexts());
  if (!result.ok()) ShowMessage(this, QString::fromStdString(result.ErrorText()));
}

}  // namespace nonagrid
