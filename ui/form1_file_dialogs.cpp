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

// "All files" matches every name with "*": Qt takes the pattern literally, and "*.*" would
// hide files without an extension.
QFileDialog* NewFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                           const QString& filter) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setAcceptMode(mode);
  dialog->setNameFilters({filter, QStringLiteral("All files (*)")});
  CloseCompletionWithDialog(dialog);
  return dialog;
}

}  // namespace

QFileDialog& TForm1::OpenFileDialog() {
  if (OpenDialog1 == nullptr) {
    OpenDialog1 = NewFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen,
                                QStringLiteral("Input files (*.txt)"));
  }
  return *OpenDialog1;
}

QFileDialog& TForm1::SaveFileDialog() {
  if (SaveDialog1 == nullptr) {
    SaveDialog1 = NewFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave,
                                QStringLiteral("Output files (*.txt)"));
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
    // Save asks its own question, worded as the program words it.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
  }
  return *SaveDialog1;
}

}  // namespace nonagrid
