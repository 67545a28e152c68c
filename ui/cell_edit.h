// One cell of the grid: a single-line edit standing in its square of the board, which shows
// what the cell holds (ui/cell_square.h) out to the lines around it.
#pragma once

#include <array>

#include <QLineEdit>
#include <QRect>

#include "ui/cell_marks.h"

namespace nonagrid {

// Adds no signal, slot or property, so it carries no meta-object of its own: to Qt, to
// screen readers and to style sheets it is a QLineEdit.
class TCellEdit : public QLineEdit {
 public:
  explicit TCellEdit(QWidget* parent = nullptr);

  // The cell's square in the parent's coordinates, and the widget under the edit that
  // paints the square about it: from then on the edit paints its own part of the square
  // under its character, and both parts are repainted when the cell's look changes.
  void SetSquare(QWidget& ground, const QRect& square);

  // A given shows bold on a tinted ground; a digit the search wrote shows regular on the
  // board's white. Changes the font only when the givenness changes.
  void SetGiven(bool given);

  // What the search last said of the cell; drawn while the cell shows a blank.
  void SetMarks(const TCellMarks& marks);
  // The candidates the cell shows as pencil marks: none unless it shows a blank.
  TDigitSet ShownCandidates() const;
  // Whether the cell shows that no digit can stand there: the search found none left, or
  // its text is empty (emptied with Delete), which the search will read the same way.
  bool ShowsDeadEnd() const;
  // Whether the cell shows a character of the user's: a given, drawn bold on a tint.
  bool ShowsGivenDigit() const;
  // Whether the cell shows a character in the guess's red ink.
  bool ShowsGuess() const;
  // A given that breaks the rules (after a search that found no solution): framed in red.
  void SetBroken(bool broken);
  bool ShowsBroken() const { return broken_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool ShowsBlank() const;
  void UpdateSquare();

  bool given_ = true;
  bool broken_ = false;
  TCellMarks marks_;
  QWidget* ground_ = nullptr;
  QRect square_;
};

// The cell edits indexed [c - 1][r - 1]: column c and row r, both 1..9.
using TCellEdits = std::array<std::array<TCellEdit*, 9>, 9>;

}  // namespace nonagrid
