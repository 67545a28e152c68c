/*
 * Lets a test work the main window while modal windows block the calling code. A modal dialog runs
 * its own event loop, and the timer in ModalAnswers keeps firing inside it: a tick looks for the
 * active modal widget, records it and hands it to the next queued answer, which closes it. Answers
 * therefore have to be queued before the action that opens the window. The other helpers type a
 * puzzle through the focused cell and read texts, colours and pixels back.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "engine/engine.h"

namespace nonagrid::test {
namespace {

constexpr int kPollMs = 5;

SeenModal Describe(QWidget* modal) {
  SeenModal seen;
  seen.caption = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.kind = QStringLiteral("message");
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
  } else if (qobject_cast<QFileDialog*>(modal) != nullptr) {
    seen.kind = QStringLiteral("file dialog");
  } else {
    seen.kind = QString::fromLatin1(modal->metaObject()->className());
  }
  return seen;
}

// Builds an answer that runs later, so the wanted button is captured by value. The modal is
// rejected before QFAIL, because QFAIL returns from the lambda and a box left open would keep the
// test waiting in its event loop.
ModalAnswers::Answer ClickButton(QMessageBox::StandardButton which) {
  return [which](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QAbstractButton* button = box != nullptr ? box->button(which) : nullptr;
    if (button == nullptr) {
      static_cast<QDialog*>(modal)->reject();
      QFAIL("expected a message box with the wanted button");
    }
    button->click();
  };
}

}  // namespace

TBoard FilledBoard(int c, int r, const char* text) {
  TCellTexts texts;
  // i runs along the rows: i = 10 fills texts[1][1], the cell (2, 2), with '1'.
  for (int i = 0; i < 81; ++i) texts[i % 9][i / 9] = std::string(1, kSolution[i]);
  if (c != 0) texts[c - 1][r - 1] = text;
  return BoardFromCellTexts(texts);
}

const char* TestGuard() {
  // Static, so that the returned pointer stays valid after the call.
  static const QByteArray name =
      QStringLiteral("Nonagrid test window %1").arg(QCoreApplication::applicationPid()).toUtf8();
  return name.constData();
}

void TypePuzzle(const QString& puzzle) {
  QWidget* cell = QApplication::focusWidget();
  QVERIFY(cell != nullptr);
  QCOMPARE(cell->objectName(), QStringLiteral("Edit1"));
  for (const QChar character : puzzle) {
    const char key = character == QLatin1Char('.') ? ' ' : character.toLatin1();
    // The focus is looked up again for each key, so the keys follow it when it moves to another
    // cell.
    QTest::keyClick(QApplication::focusWidget(), key);
  }
}

QStringList GridTexts(const TForm1& form) {
  QStringList texts;
  for (int r = 1; r <= 9; ++r) {
    // (c, r) lands at index (r - 1) * 9 + c - 1, so (5, 2) is entry 13.
    for (int c = 1; c <= 9; ++c) texts.append(form.Board().Cell(c, r)->text());
  }
  return texts;
}

QString GridLine(const TForm1& form) {
  QString line = GridTexts(form).join(QString());
  line.replace(QLatin1Char(' '), QLatin1Char('.'));
  return line;
}

QColor TextColour(const TForm1& form, int c, int r) {
  return form.Board().Cell(c, r)->palette().color(QPalette::Text);
}

QImage SquareImage(TForm1& form, int c, int r) {
  return form.grab(TGridBoard::CellSquare(c, r)).toImage();
}

QList<QColor> GridColours(const TForm1& form) {
  QList<QColor> colours;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) colours.append(TextColour(form, c, r));
  }
  return colours;
}

QStringList Texts(const QList<SeenModal>& seen) {
  QStringList texts;
  for (const SeenModal& modal : seen) texts.append(modal.text);
  return texts;
}

ModalAnswers::ModalAnswers() {
  poller_.setInterval(kPollMs);
  connect(&poller_, &QTimer::timeout, this, &ModalAnswers::poll);
  poller_.start();
}

ModalAnswers& ModalAnswers::then(Answer answer) {
  answers_.append(std::move(answer));
  return *this;
}

ModalAnswers::Answer ModalAnswers::Ok() { return ClickButton(QMessageBox::Ok); }
ModalAnswers::Answer ModalAnswers::Yes() { return ClickButton(QMessageBox::Yes); }
ModalAnswers::Answer ModalAnswers::No() { return ClickButton(QMessageBox::No); }

ModalAnswers::Answer ModalAnswers::Cancel() {
  return [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); };
}

ModalAnswers::Answer ModalAnswers::ChooseFile(const QString& path) {
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      static_cast<QDialog*>(modal)->reject();
      QFAIL("expected a file dialog");
    }
    // The dialog leaves its file name box alone while that box has the focus.
    if (QWidget* focus = dialog->focusWidget()) focus->clearFocus();
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its accept()
    // A dialog still visible has not taken the path; rejecting it ends its event loop before the
    // failure is reported.
    if (dialog->isVisible()) {
      dialog->reject();
      QFAIL(qPrintable(QStringLiteral("the file dialog did not take %1").arg(path)));
    }
  };
}

void ModalAnswers::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  // Recorded before any answer runs, since the answer closes the window.
  seen_.append(Describe(modal));
  if (answers_.isEmpty()) {
    // With two answers queued and three boxes shown, surplus() ends at 1 and seen() holds all
    // three.
    ++surplus_;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return;
  }
  // Taken off the queue before onAnswer runs, so pending() there counts only the answers still to
  // come.
  const Answer answer = answers_.takeFirst();
  if (onAnswer) onAnswer();
  answer(modal);
}

}  // namespace nonagrid::test
