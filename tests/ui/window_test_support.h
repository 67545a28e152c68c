// Driving the main window from a test as a user would: typing into the grid, reading it
// back, and answering the message boxes and file dialogs the window opens.
#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "ui/form1.h"

class QWidget;

namespace nonagrid::test {

// Puzzles as 81 characters row by row, '.' an empty cell.
// Solved after 13 boards; (5, 2) stays red, (4, 2) and (1, 3) turn black.
// Line 1456 of the "magictour top1465" collection (bench/data/top1465.txt).
inline constexpr char kPuzzle[] =
    "....1...78....562...5..7....58.7..1...26...........7.6........14....38....3.9..5.";
inline constexpr char kSolution[] =
    "236814597817935624945267138658479213372681945194352786529748361461523879783196452";

const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);

// The single-instance guard the test's windows take: one of the test's own, apart from the
// user's copy of the program and from the tests run by any other process.
const char* TestGuard();

// kSolution as a board the search could show, with cell (c, r) holding text instead (c 0:
// no cell changed).
TBoard FilledBoard(int c = 0, int r = 0, const char* text = "");

// Types the puzzle into the grid from Edit1 on with key presses, a space for '.'.
void TypePuzzle(const QString& puzzle);

// The 81 cell texts row by row, each cell's text as it stands.
QStringList GridTexts(const TForm1& form);
// The grid as 81 characters row by row, a space shown as '.'; cells must hold one character.
QString GridLine(const TForm1& form);
QColor TextColour(const TForm1& form, int c, int r);
QList<QColor> GridColours(const TForm1& form);
// The cell's square as the window shows it: the ground, tint, marks and frames the board
// draws under the edit, and the edit's character.
QImage SquareImage(TForm1& form, int c, int r);

// A modal box or dialog as the test saw it.
struct SeenModal {
  QString kind;  // "message", "file dialog"
  QString caption;
  QString text;
  QStringList buttons;  // of a message box, as their texts in the box's order
};

// The texts of the modal windows seen, in order.
QStringList Texts(const QList<SeenModal>& seen);

// Answers, in order, the modal windows that appear while it lives: each answer gets the
// modal widget and must close it. A modal window with no answer left is rejected and
// counted in surplus, so a test never hangs on an unexpected box. Let only one live at a
// time: each answers every modal window it sees.
class ModalAnswers : public QObject {
 public:
  using Answer = std::function<void(QWidget* modal)>;

  ModalAnswers();
  ModalAnswers& then(Answer answer);

  static Answer Ok();
  static Answer Yes();
  static Answer No();
  static Answer Cancel();
  static Answer ChooseFile(const QString& path);

  const QList<SeenModal>& seen() const { return seen_; }
  int surplus() const { return surplus_; }
  int pending() const { return static_cast<int>(answers_.size()); }

  // Called just before each answer is given, after the modal window was recorded.
  std::function<void()> onAnswer;

 private:
  void poll();

  QTimer poller_;
  QList<Answer> answers_;
  QList<SeenModal> seen_;
  int surplus_ = 0;
};

}  // namespace nonagrid::test
