// The Load and Save commands end to end: the file dialogs, the overwrite question, the
// messages, and what the grid and the files look like afterwards.
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#ifndef Q_OS_WIN
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/engine.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace nonagrid::test {
namespace {

const QString kFileDialog = QStringLiteral("file dialog");

// A puzzle file for an 81-character grid ('.' an empty cell), rows ended by lineEnd.
QByteArray PuzzleFile(const QString& grid, const QByteArray& lineEnd = "\r\n") {
  QByteArray file;
  for (int r = 0; r < 9; ++r)
    file += grid.mid(r * 9, 9).replace(QLatin1Char('.'), QLatin1Char(' ')).toLatin1() + lineEnd;
  return file;
}

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens folder in the file dialog, types name into its name box key by key, waits until the
// box offers its completion list, and presses Enter, as a user would.
ModalAnswers::Answer TypeFileName(const QString& folder, const QString& name) {
  return [folder, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* edit = qobject_cast<QLineEdit*>(modal->focusWidget());
    if (dialog == nullptr || edit == nullptr || edit->completer() == nullptr) {
      static_cast<QDialog*>(modal)->reject();
      QFAIL("expected a file dialog whose name box has the focus and a completer");
    }
    // The folder's files are listed in the background; the list must hold them before the
    // box can offer them.
    dialog->setDirectory(folder);
    auto* files = qobject_cast<QFileSystemModel*>(edit->completer()->model());
    QVERIFY(files != nullptr);
    QTRY_COMPARE(files->rowCount(files->index(folder)), QDir(folder).entryList(QDir::Files).size());
    QTest::keyClicks(edit, name);
    QTRY_VERIFY(edit->completer()->popup()->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    if (modal->isVisible()) {
      dialog->reject();
      QFAIL("Enter did not accept the file dialog");
    }
  };
}

// The pop-up windows on screen: completion lists, menus.
QList<QWidget*> VisiblePopups() {
  QList<QWidget*> popups;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Popup) popups.append(window);
  }
  return popups;
}

const Qt::DropActions kAnyDropAction = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Drags data onto the window and drops it on the middle of the grid, as a file manager
// would, offering actions; returns the action the window took the drop with, or
// Qt::IgnoreAction when it did not take it.
Qt::DropAction DropActionTaken(QWidget& window, const QMimeData& data, Qt::DropActions actions) {
  const QPoint at(185, 205);
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return Qt::IgnoreAction;
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &move);
  QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Whether the window took the drop, offered every action.
bool DropOnWindow(QWidget& window, const QMimeData& data) {
  return DropActionTaken(window, data, kAnyDropAction) != Qt::IgnoreAction;
}

QStringList Kinds(const QList<SeenModal>& seen) {
  QStringList kinds;
  for (const SeenModal& modal : seen) kinds.append(modal.kind);
  return kinds;
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void dialogsAreSetUp();
  void loadSetsTextsAndTurnsCellsBlack();
  void loadSkipsAByteOrderMarkAndReadsZerosAsEmptyCells();
  void failedLoadKeepsTheGrid_data();
  void failedLoadKeepsTheGrid();
  void cancelledDialogChangesNothing_data();
  void cancelledDialogChangesNothing();
  void saveToNewNameAndLoadBack();
  void saveOverExistingFile_data();
  void saveOverExistingFile();
  void saveToADanglingLinkAsksFirst_data();
  void saveToADanglingLinkAsksFirst();
  void unsavableGridIsNotWritten_data();
  void unsavableGridIsNotWritten();
  void failedSaveShowsMessage();
  void enterClosesTheCompletionList_data();
  void enterClosesTheCompletionList();
  void droppedFile_data();
  void droppedFile();
  void dropDuringASearchIsRefused();
  void dropIsTakenAsACopy_data();
  void dropIsTakenAsACopy();
  void dropOfANameThatIsNoPathIsRefused_data();
  void dropOfANameThatIsNoPathIsRefused();
  void saveOverAFileDeeperThanPathMaxAsksFirst();
  void saveKeepsTheBytesOfANameThatIsNotUtf8();

 private:
  QString path(const QString& name) const { return dir_->filePath(name); }
  QStringList dirEntries() const {
    return QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
  }
  // Clicks the button, answering the boxes and dialogs with answers; returns what was seen.
  QList<SeenModal> click(const char* button, ModalAnswers& answers);
  // The typed puzzle with a few cells coloured, as a search leaves them.
  void prepareGrid();

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form_;
};

void FileCommandsTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  form_ = std::make_unique<TForm1>();
  form_->FormCreate(TestGuard());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Board().Cell(1, 1)->setFocus();
}

void FileCommandsTest::cleanup() {
  form_.reset();
  dir_.reset();
}

QList<SeenModal> FileCommandsTest::click(const char* button, ModalAnswers& answers) {
  QTest::mouseClick(form_->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  if (answers.pending() != 0 || answers.surplus() != 0) {
    QTest::qFail("the boxes and dialogs shown did not match the answers given", __FILE__, __LINE__);
  }
  return answers.seen();
}

void FileCommandsTest::prepareGrid() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  form_->SetCellColor(5, 2, kRed);
  form_->SetCellColor(9, 9, kRed);
  form_->SetCellColor(4, 2, kBlack);
}

// The dialogs are made when first opened, which costs the window's start nothing.
void FileCommandsTest::dialogsAreSetUp() {
  QCOMPARE(form_->findChildren<QFileDialog*>(), QList<QFileDialog*>());
  for (const char* button : {"Load", "Save"}) {
    ModalAnswers answers;
    answers.then(ModalAnswers::Cancel());
    click(button, answers);
  }
  auto* open = form_->findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
  auto* save = form_->findChild<QFileDialog*>(QStringLiteral("SaveDialog1"));
  QVERIFY(open != nullptr);
  QVERIFY(save != nullptr);
  QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(open->nameFilters(), (QStringList{"Input files (*.txt)", "All files (*)"}));
  QCOMPARE(open->selectedNameFilter(), QStringLiteral("Input files (*.txt)"));
  QCOMPARE(open->defaultSuffix(), QString());
  QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(save->nameFilters(), (QStringList{"Output files (*.txt)", "All files (*)"}));
  QCOMPARE(save->selectedNameFilter(), QStringLiteral("Output files (*.txt)"));
  QCOMPARE(save->defaultSuffix(), QStringLiteral("txt"));
  QVERIFY(save->testOption(QFileDialog::DontConfirmOverwrite));
}

void FileCommandsTest::loadSetsTextsAndTurnsCellsBlack() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) form_->SetCellColor(c, r, kRed);
  }
  const QString file = path(QStringLiteral("solution.txt"));
  QVERIFY(WriteFile(file, PuzzleFile(QString::fromLatin1(kSolution), "\n")));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(file));

  QCOMPARE(Kinds(click("Load", answers)), QStringList{kFileDialog});

  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
}

// A file written elsewhere: a byte order mark before it and 0 for its empty cells, which
// the window itself never writes.
void FileCommandsTest::loadSkipsAByteOrderMarkAndReadsZerosAsEmptyCells() {
  const QString file = path(QStringLiteral("zeros.txt"));
  QByteArray content = "\xEF\xBB\xBF" + PuzzleFile(QString::fromLatin1(kPuzzle));
  content.replace(' ', '0');
  QVERIFY(WriteFile(file, content));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(file));

  QCOMPARE(Kinds(click("Load", answers)), QStringList{kFileDialog});

  QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
  QCOMPARE(GridTexts(*form_).count(QStringLiteral(" ")),
           static_cast<qsizetype>(QString::fromLatin1(kPuzzle).count(QLatin1Char('.'))));
}

void FileCommandsTest::failedLoadKeepsTheGrid_data() {
  QTest::addColumn<QByteArray>("content");  // empty: no such file
  QTest::addColumn<QString>("message");

  QByteArray shortSixth = PuzzleFile(QString::fromLatin1(kSolution));
  shortSixth.remove(5 * 11 + 8, 1);  // rows 1 to 5 are sound
  QByteArray letter = PuzzleFile(QString::fromLatin1(kSolution));
  letter[3 * 11 + 4] = 'x';
  QTest::newRow("short 6th line") << shortSixth << "File format error";
  QTest::newRow("letter") << letter << "Invalid character in format";
  QTest::newRow("no such file") << QByteArray() << "File access error";
}

// A wrong file must not cost the user the grid on screen: no cell's text or colour changes.
void FileCommandsTest::failedLoadKeepsTheGrid() {
  QFETCH(QByteArray, content);
  QFETCH(QString, message);
  prepareGrid();
  const QStringList texts = GridTexts(*form_);
  const QList<QColor> colours = GridColours(*form_);
  const QString file = path(QStringLiteral("puzzle.txt"));
  if (!content.isEmpty()) QVERIFY(WriteFile(file, content));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(file)).then(ModalAnswers::Ok());

  const QList<SeenModal> seen = click("Load", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].text, message);
  QCOMPARE(seen[1].buttons.size(), 1);
  QCOMPARE(GridTexts(*form_), texts);
  QCOMPARE(GridColours(*form_), colours);
}

void FileCommandsTest::cancelledDialogChangesNothing_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("Load") << "Load";
  QTest::newRow("Save") << "Save";
}

void FileCommandsTest::cancelledDialogChangesNothing() {
  QFETCH(QString, button);
  prepareGrid();
  const QStringList texts = GridTexts(*form_);
  const QList<QColor> colours = GridColours(*form_);
  QVERIFY(WriteFile(path(QStringLiteral("other.txt")), PuzzleFile(QString::fromLatin1(kSolution))));
  ModalAnswers answers;
  answers.then(ModalAnswers::Cancel());

  QCOMPARE(Kinds(click(button.toLatin1().constData(), answers)), QStringList{kFileDialog});

  QCOMPARE(GridTexts(*form_), texts);
  QCOMPARE(GridColours(*form_), colours);
  QCOMPARE(dirEntries(), QStringList{QStringLiteral("other.txt")});
  QCOMPARE(ReadFile(path(QStringLiteral("other.txt"))), PuzzleFile(QString::fromLatin1(kSolution)));
}

void FileCommandsTest::saveToNewNameAndLoadBack() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  {
    ModalAnswers answers;
    answers.then(ModalAnswers::ChooseFile(path(QStringLiteral("grid"))));
    QCOMPARE(Kinds(click("Save", answers)), QStringList{kFileDialog});
  }

  QCOMPARE(dirEntries(), QStringList{QStringLiteral("grid.txt")});
  const QByteArray saved = ReadFile(path(QStringLiteral("grid.txt")));
  QCOMPARE(saved.size(), 99);
  QCOMPARE(saved, PuzzleFile(QString::fromLatin1(kPuzzle)));

  form_->Board().Cell(1, 1)->setText(QStringLiteral("4"));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(path(QStringLiteral("grid.txt"))));
  QCOMPARE(Kinds(click("Load", answers)), QStringList{kFileDialog});
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
}

void FileCommandsTest::saveOverExistingFile_data() {
  QTest::addColumn<bool>("overwrite");
  QTest::newRow("No leaves the file") << false;
  QTest::newRow("Yes replaces it") << true;
}

void FileCommandsTest::saveOverExistingFile() {
  QFETCH(bool, overwrite);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  const QString file = path(QStringLiteral("grid.txt"));
  const QByteArray old = "an older file\n";
  QVERIFY(WriteFile(file, old));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(file))
      .then(overwrite ? ModalAnswers::Yes() : ModalAnswers::No());

  const QList<SeenModal> seen = click("Save", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].caption, QStringLiteral("Confirmation"));
  QCOMPARE(seen[1].text, QStringLiteral("Are you sure to overwrite?"));
  QCOMPARE(seen[1].buttons.size(), 2);  // Yes and No, which the answer found
  QCOMPARE(ReadFile(file), overwrite ? PuzzleFile(QString::fromLatin1(kPuzzle)) : old);
  QCOMPARE(dirEntries(), QStringList{QStringLiteral("grid.txt")});
}

void FileCommandsTest::saveToADanglingLinkAsksFirst_data() { saveOverExistingFile_data(); }

// A link that leads nowhere yet is still a name that exists: saving through it creates a
// file elsewhere, which the user must be asked about.
void FileCommandsTest::saveToADanglingLinkAsksFirst() {
#ifdef Q_OS_WIN
  QSKIP("symbolic links need special rights on Windows");
#endif
  QFETCH(bool, overwrite);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  const QString link = path(QStringLiteral("grid.txt"));
  const QString target = path(QStringLiteral("elsewhere.txt"));
  QVERIFY(QFile::link(target, link));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(link))
      .then(overwrite ? ModalAnswers::Yes() : ModalAnswers::No());

  const QList<SeenModal> seen = click("Save", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].text, QStringLiteral("Are you sure to overwrite?"));
  QCOMPARE(QFile::exists(target), overwrite);
  if (overwrite) QCOMPARE(ReadFile(target), PuzzleFile(QString::fromLatin1(kPuzzle)));
  QVERIFY(QFileInfo(link).isSymLink());
}

void FileCommandsTest::unsavableGridIsNotWritten_data() {
  QTest::addColumn<int>("c");
  QTest::addColumn<int>("r");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("existing");

  QTest::newRow("emptied cell") << 5 << 3 << "" << false;
  QTest::newRow("two digits") << 9 << 1 << "12" << false;
  QTest::newRow("over an existing file") << 1 << 9 << "" << true;
}

void FileCommandsTest::unsavableGridIsNotWritten() {
  QFETCH(int, c);
  QFETCH(int, r);
  QFETCH(QString, text);
  QFETCH(bool, existing);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  form_->Board().Cell(c, r)->setText(text);
  const QString file = path(QStringLiteral("grid.txt"));
  const QByteArray old = "an older file\n";
  if (existing) QVERIFY(WriteFile(file, old));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(file));
  if (existing) answers.then(ModalAnswers::Yes());
  answers.then(ModalAnswers::Ok());

  const QList<SeenModal> seen = click("Save", answers);

  QVERIFY(!seen.isEmpty());
  const QString expected =
      QStringLiteral("Cannot save: the cell in row %1, column %2").arg(r).arg(c);
  QVERIFY2(seen.back().text.startsWith(expected), qPrintable(seen.back().text));
  QCOMPARE(seen.back().buttons.size(), 1);
  if (existing) {
    QCOMPARE(ReadFile(file), old);
    QCOMPARE(dirEntries(), QStringList{QStringLiteral("grid.txt")});
  } else {
    QCOMPARE(dirEntries(), QStringList());
  }
}

void FileCommandsTest::failedSaveShowsMessage() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(path(QStringLiteral("no such folder/grid.txt"))))
      .then(ModalAnswers::Ok());

  const QList<SeenModal> seen = click("Save", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].text, QStringLiteral("File access error"));
  QCOMPARE(dirEntries(), QStringList());
}

void FileCommandsTest::enterClosesTheCompletionList_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("typed");  // a file name in the test's folder
  QTest::addColumn<QString>("grid");   // afterwards
  QTest::addColumn<QStringList>("files");
  QTest::newRow("Load") << "Load"
                        << "solution.txt" << QString::fromLatin1(kSolution)
                        << QStringList{"solution.txt", "solution2.txt"};
  QTest::newRow("Save") << "Save"
                        << "solution" << QString::fromLatin1(kPuzzle)
                        << QStringList{"solution.txt", "solution2.txt"};
}

// The completion list lists the files whose names begin with what was typed; Enter takes
// the name and must close the list with the dialog.
void FileCommandsTest::enterClosesTheCompletionList() {
  QFETCH(QString, button);
  QFETCH(QString, typed);
  QFETCH(QString, grid);
  QFETCH(QStringList, files);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  if (button == QLatin1String("Load")) {
    QVERIFY(WriteFile(path(QStringLiteral("solution.txt")),
                      PuzzleFile(QString::fromLatin1(kSolution))));
  }
  QVERIFY(
      WriteFile(path(QStringLiteral("solution2.txt")), PuzzleFile(QString::fromLatin1(kPuzzle))));
  ModalAnswers answers;
  answers.then(TypeFileName(dir_->path(), typed));

  QCOMPARE(Kinds(click(button.toLatin1().constData(), answers)), QStringList{kFileDialog});

  QCOMPARE(VisiblePopups(), QList<QWidget*>());
  QCOMPARE(GridLine(*form_), grid);
  QCOMPARE(dirEntries(), files);
  QCOMPARE(ReadFile(path(QStringLiteral("solution.txt"))), PuzzleFile(grid));
}

void FileCommandsTest::droppedFile_data() {
  QTest::addColumn<QStringList>("files");  // names in the folder, or URLs (file: ones of it)
  QTest::addColumn<QString>("text");       // plain text carried as well
  QTest::addColumn<bool>("taken");
  QTest::addColumn<QString>("message");  // empty: none
  QTest::addColumn<QString>("grid");     // empty: the grid as it was

  const QString solution = QString::fromLatin1(kSolution);
  QTest::newRow("one puzzle file") << QStringList{"solution.txt"} << "" << true << "" << solution;
  QTest::newRow("one puzzle file and its name as text")
      << QStringList{"solution.txt"} << "solution.txt" << true << "" << solution;
  QTest::newRow("one file of a wrong format")
      << QStringList{"short.txt"} << "" << true << "File format error"
      << "";
  // A drop reads its file as a paste reads text: the first puzzle of any format.
  QTest::newRow("a collection") << QStringList{"collection.txt"} << "" << true << "" << solution;
  QTest::newRow("a file without a puzzle")
      << QStringList{"words.txt"} << "" << true << "The file holds no puzzle"
      << "";
  QTest::newRow("one file that is gone")
      << QStringList{"gone.txt"} << "" << true << "File access error"
      << "";
  QTest::newRow("two files") << QStringList{"solution.txt", "short.txt"} << "" << false << ""
                             << "";
  QTest::newRow("a web address") << QStringList{"https://example.org/solution.txt"} << "" << false
                                 << ""
                                 << "";
#ifndef Q_OS_WIN
  // Windows reads a file URL with a host as a UNC path, from that host.
  QTest::newRow("a file of this machine by name")
      << QStringList{"file://localhost/solution.txt"} << "" << true << "" << solution;
  QTest::newRow("a file of another machine")
      << QStringList{"file://otherhost/solution.txt"} << "" << false << ""
      << "";
#endif
  QTest::newRow("text only") << QStringList{} << QString::fromLatin1(kSolution) << false << ""
                             << "";
}

// A single local file dropped onto the window is loaded as Load loads a chosen file: the
// texts and black ink on success, the reader's message and the grid kept on failure.
// Anything else dropped is refused, and nothing changes.
void FileCommandsTest::droppedFile() {
  QFETCH(QStringList, files);
  QFETCH(QString, text);
  QFETCH(bool, taken);
  QFETCH(QString, message);
  QFETCH(QString, grid);
  prepareGrid();
  const QStringList texts = GridTexts(*form_);
  const QList<QColor> colours = GridColours(*form_);
  QVERIFY(
      WriteFile(path(QStringLiteral("solution.txt")), PuzzleFile(QString::fromLatin1(kSolution))));
  QByteArray shortSixth = PuzzleFile(QString::fromLatin1(kSolution));
  shortSixth.remove(5 * 11 + 8, 1);
  QVERIFY(WriteFile(path(QStringLiteral("short.txt")), shortSixth));
  QVERIFY(WriteFile(
      path(QStringLiteral("collection.txt")),
      "# two puzzles\n" + QByteArray(kSolution) + " solved\n" + QByteArray(81, '.') + "\n"));
  QVERIFY(WriteFile(path(QStringLiteral("words.txt")), "no puzzle here\n"));
  QList<QUrl> urls;
  for (const QString& file : files) {
    const QUrl url(file);
    if (url.isLocalFile()) {
      // The named host with the file of this test's folder.
      QUrl local = QUrl::fromLocalFile(path(url.fileName()));
      local.setHost(url.host());
      urls.append(local);
    } else {
      urls.append(url.scheme().isEmpty() ? QUrl::fromLocalFile(path(file)) : url);
    }
  }
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  ModalAnswers answers;
  if (!message.isEmpty()) answers.then(ModalAnswers::Ok());

  QCOMPARE(DropOnWindow(*form_, data), taken);

  QCOMPARE(Texts(answers.seen()), message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(answers.surplus(), 0);
  if (grid.isEmpty()) {
    QCOMPARE(GridTexts(*form_), texts);
    QCOMPARE(GridColours(*form_), colours);
  } else {
    QCOMPARE(GridLine(*form_), grid);
    QCOMPARE(GridColours(*form_), QList<QColor>(81, kBlackText));
  }
}

// Load is off while a search runs, and so are drops.
void FileCommandsTest::dropDuringASearchIsRefused() {
  TypePuzzle(QString::fromLatin1(kSolution));
  form_->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(10);
  QVERIFY(WriteFile(path(QStringLiteral("puzzle.txt")), PuzzleFile(QString::fromLatin1(kPuzzle))));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("puzzle.txt")))});
  bool taken = true;
  QTimer duringWait;
  duringWait.setSingleShot(true);
  connect(&duringWait, &QTimer::timeout, this, [&] { taken = DropOnWindow(*form_, data); });
  duringWait.start(30);
  ModalAnswers answers;
  answers.then(ModalAnswers::Ok());

  QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);

  QCOMPARE(Texts(answers.seen()), QStringList{QStringLiteral("A solution found")});
  QVERIFY(!taken);
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kSolution));
  QVERIFY(DropOnWindow(*form_, data));
  QCOMPARE(GridLine(*form_), QString::fromLatin1(kPuzzle));
}

void FileCommandsTest::dropIsTakenAsACopy_data() {
  QTest::addColumn<int>("offered");  // Qt::DropActions
  QTest::addColumn<int>("taken");    // Qt::DropAction
  QTest::newRow("copy, move or link") << int(kAnyDropAction) << int(Qt::CopyAction);
  QTest::newRow("move or copy") << int(Qt::MoveAction | Qt::CopyAction) << int(Qt::CopyAction);
  QTest::newRow("move only") << int(Qt::MoveAction) << int(Qt::IgnoreAction);
  QTest::newRow("link only") << int(Qt::LinkAction) << int(Qt::IgnoreAction);
}

// Loading leaves the file where it is: a source told the file was moved would delete it.
void FileCommandsTest::dropIsTakenAsACopy() {
  QFETCH(int, offered);
  QFETCH(int, taken);
  TypePuzzle(QString::fromLatin1(kPuzzle));
  const QString file = path(QStringLiteral("solution.txt"));
  QVERIFY(WriteFile(file, PuzzleFile(QString::fromLatin1(kSolution))));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});

  QCOMPARE(int(DropActionTaken(*form_, data, Qt::DropActions(offered))), taken);

  const bool loaded = taken != Qt::IgnoreAction;
  QCOMPARE(GridLine(*form_), QString::fromLatin1(loaded ? kSolution : kPuzzle));
}

void FileCommandsTest::dropOfANameThatIsNoPathIsRefused_data() {
  QTest::addColumn<QString>("tail");  // percent-encoded, after the name of a puzzle file
  QTest::newRow("an encoded NUL") << "%00x";
  QTest::newRow("a byte that is not UTF-8") << "%FF";
  QTest::newRow("a UTF-8 sequence cut short") << "%C3";
}

// A file URL carries bytes; those that cannot be a file name refuse the drop, rather than
// loading a file of another name.
void FileCommandsTest::dropOfANameThatIsNoPathIsRefused() {
  QFETCH(QString, tail);
  prepareGrid();
  const QStringList texts = GridTexts(*form_);
  const QString file = path(QStringLiteral("solution.txt"));
  QVERIFY(WriteFile(file, PuzzleFile(QString::fromLatin1(kSolution))));
  QMimeData data;
  data.setUrls({QUrl(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + tail)});
  ModalAnswers answers;

  QVERIFY(!DropOnWindow(*form_, data));

  QCOMPARE(answers.surplus(), 0);
  QCOMPARE(GridTexts(*form_), texts);
}

#ifdef Q_OS_WIN
void FileCommandsTest::saveOverAFileDeeperThanPathMaxAsksFirst() {
  QSKIP("Windows takes long paths through its own prefix");
}

void FileCommandsTest::saveKeepsTheBytesOfANameThatIsNotUtf8() {
  QSKIP("Windows names files in UTF-16");
}
#else
namespace {

// The names in folder (relative to the folder at), as the bytes they are.
QList<QByteArray> EntryNames(int at, const char* folder) {
  QList<QByteArray> names;
  const int fd = ::openat(at, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = fd >= 0 ? ::fdopendir(fd) : nullptr;
  while (const dirent* entry = entries != nullptr ? ::readdir(entries) : nullptr) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.append(QByteArray(entry->d_name));
    }
  }
  if (entries != nullptr) ::closedir(entries);
  return names;
}

// Folders nested in base until a name in the deepest has a path longer than PATH_MAX, which
// neither Qt nor the system takes whole: made, read and removed name by name.
class DeepFolders {
 public:
  explicit DeepFolders(const QString& base) : base_(base) {
    deepest_ = ::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < kLevels && deepest_ >= 0; ++level) {
      ::mkdirat(deepest_, kName.data(), 0755);
      const int next = ::openat(deepest_, kName.data(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      ::close(deepest_);
      deepest_ = next;
    }
  }
  ~DeepFolders() {
    for (int level = 0; level < kLevels && deepest_ >= 0; ++level) {
      const int parent = ::openat(deepest_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
      ::close(deepest_);
      ::unlinkat(parent, kName.data(), AT_REMOVEDIR);
      deepest_ = parent;
    }
    if (deepest_ >= 0) ::close(deepest_);
  }
  DeepFolders(const DeepFolders&) = delete;
  DeepFolders& operator=(const DeepFolders&) = delete;

  bool ok() const { return deepest_ >= 0; }
  QString path(const QString& name) const {
    QString path = base_;
    for (int level = 0; level < kLevels; ++level) path += QLatin1Char('/') + QLatin1String(kName);
    return path + QLatin1Char('/') + name;
  }
  bool write(const char* name, const QByteArray& bytes) const {
    const int fd = ::openat(deepest_, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    if (fd >= 0) ::close(fd);
    return written;
  }
  QByteArray read(const char* name) const {
    QFile file;
    const int fd = ::openat(deepest_, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
    return file.readAll();
  }
  QList<QByteArray> entries() const { return EntryNames(deepest_, "."); }

 private:
  static constexpr int kLevels = 30;
  static constexpr std::string_view kName =
      "a-folder-name-of-two-hundred-characters-a-folder-name-of-two-hundred-characters-a-folder-"
      "name-of-two-hundred-characters-a-folder-name-of-two-hundred-characters-a-folder-name-of-"
      "two-hundred";
  QString base_;
  int deepest_ = -1;
};

}  // namespace

// The system refuses to look such a path up whole, which made the file look absent: the
// question must come all the same, and No keep the file.
void FileCommandsTest::saveOverAFileDeeperThanPathMaxAsksFirst() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  const DeepFolders deep(dir_->path());
  QVERIFY(deep.ok());
  QVERIFY(deep.path(QStringLiteral("grid.txt")).size() > PATH_MAX);
  const QByteArray old = "an older file\n";
  QVERIFY(deep.write("grid.txt", old));
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(deep.path(QStringLiteral("grid.txt"))))
      .then(ModalAnswers::No());

  const QList<SeenModal> seen = click("Save", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].text, QStringLiteral("Are you sure to overwrite?"));
  QCOMPARE(deep.read("grid.txt"), old);
  QCOMPARE(deep.entries(), QList<QByteArray>{"grid.txt"});
}

// The dialog shows a name byte 0xE9 (Latin-1's e acute) as U+FFFD; the file chosen under it
// is the one replaced, and no file is made under the UTF-8 of what the dialog showed.
void FileCommandsTest::saveKeepsTheBytesOfANameThatIsNotUtf8() {
  TypePuzzle(QString::fromLatin1(kPuzzle));
  const QByteArray name = "caf\xe9.txt";
  const QByteArray folder = QFile::encodeName(dir_->path());
  const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  QVERIFY(fd >= 0);
  ::close(fd);
  ModalAnswers answers;
  answers.then(ModalAnswers::ChooseFile(path(QFile::decodeName(name)))).then(ModalAnswers::Yes());

  const QList<SeenModal> seen = click("Save", answers);

  QCOMPARE(Kinds(seen), (QStringList{kFileDialog, QStringLiteral("message")}));
  QCOMPARE(seen[1].text, QStringLiteral("Are you sure to overwrite?"));
  QFile saved;
  const int reopened = ::open((folder + '/' + name).constData(), O_RDONLY | O_CLOEXEC);
  QVERIFY(saved.open(reopened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
  QCOMPARE(saved.readAll(), PuzzleFile(QString::fromLatin1(kPuzzle)));
  QCOMPARE(EntryNames(AT_FDCWD, folder.constData()), QList<QByteArray>{name});
}
#endif

}  // namespace nonagrid::test

QTEST_MAIN(nonagrid::test::FileCommandsTest)
#include "file_commands_test.moc"
