// The handlers of the Start, Load and Save buttons.
#include <optional>
#include <string>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "engine/engine.h"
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

// Between the boards of the search, ShowBoard handles window events, so every handler of
// the window can run inside Solve here (docs/design.md, "The view contract"). With the
// commands off, none of them can start anything that would change the grid under it.
void TForm1::StartClick() {
  // Start turns off under the focus, which then moves on to the speed bar as Tab would; the
  // bar marks only a focus the user gave it.
  if (Start->hasFocus()) ScrollBar1->setFocus(Qt::OtherFocusReason);
  EnableCommands(false);
  // Red is for this search's guesses only.
  InkAllBlack();
  MarkGivens();
  searching_ = true;
  RepaintPacer.Restart();
  const bool solved = Solve(BoardFromCellTexts(CellTexts()), *this);
  PassPicture();
  searching_ = false;
  ShowMessage(this,
              solved ? QStringLiteral("A solution found") : QStringLiteral("No solution found"));
  EnableCommands(true);
}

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
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) Cell(c, r)->setText(QString::fromStdString(texts[c - 1][r - 1]));
  }
  InkAllBlack();
  EndSearchLook();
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

// Cell texts can hold anything the clipboard put there. UTF-8 keeps every character as it
// is; the board keeps the first 9 bytes of a longer text, and a cell holding anything but a
// digit can never be part of a solution, however its bytes are cut.
TCellTexts TForm1::CellTexts() const {
  TCellTexts texts;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) texts[c - 1][r - 1] = Cell(c, r)->text().toStdString();
  }
  return texts;
}

void TForm1::EnableCommands(bool enabled) {
  Start->setEnabled(enabled);
  Load->setEnabled(enabled);
  Save->setEnabled(enabled);
  CopyAction->setEnabled(enabled);
  PasteAction->setEnabled(enabled);
  ClearAction->setEnabled(enabled);
}

}  // namespace nonagrid
