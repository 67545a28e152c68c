// The file dialogs of the Load and Save commands.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "ui/form1.h"

namespace nonagrid {
namespace {

// The completion list of the dialog's file name box is a window of its own: Enter accepts
// the dialog but leaves the list on screen over the main window, and under a plain window
// manager it stays there until something else is clicked.
void CloseCompletionWithDialog(QFileDialog* dialog) {
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
      if (completer->popup()->isVisible()) completer->popup()->hide();
    }
  });
}

}  // namespace

// "All files" matches every name with "*": Qt takes the pattern literally, and "*.*" would
// hide files without an extension.
void TForm1::CreateFileDialogs() {
  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setNameFilters(
      {QStringLiteral("Input files (*.txt)"), QStringLiteral("All files (*)")});
  CloseCompletionWithDialog(OpenDialog1);

  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setNameFilters(
      {QStringLiteral("Output files (*.txt)"), QStringLiteral("All files (*)")});
  SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
  // Save asks its own question, worded as the program words it.
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
  CloseCompletionWithDialog(SaveDialog1);
}

}  // namespace nonagrid
