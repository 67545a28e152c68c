// The program's one window: the 9x9 grid of cell edits, the Load, Save and Start buttons,
// the speed control and the separators.
#pragma once

#include <array>

#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace nonagrid {

// The cell edits indexed [c - 1][r - 1]: column c and row r, both 1..9.
using TCellEdits = std::array<std::array<QLineEdit*, 9>, 9>;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds every control in place, each cell showing "X" until FormCreate.
  explicit TForm1(QWidget* parent = nullptr);

  // Start-up: sets the application title, takes the single-instance guard, binds the 81
  // cells by name into Cells and empties them, clears StopFlag. Shows "Program already
  // open" and ends the process when another copy holds the guard, and "System error!"
  // when a cell is missing. Call once, before the window is shown.
  void FormCreate();

  // Close handler: sets StopFlag; the window then closes and the event loop ends.
  void FormClose();

  // The cell in column c and row r (both 1..9); valid after FormCreate.
  QLineEdit* Cell(int c, int r) const { return Cells[c - 1][r - 1]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateCells();
  void CreateButtons();
  void CreateSpeedControl();
  void CreateSeparators();
  void SetTabOrder();
  bool BindCells();

  // Key handler of all 81 cells: a space or a digit 1-9 becomes the cell's text and moves
  // the focus to the next tab stop; any other key that types a character is swallowed;
  // keys that type none are left to the edit. Returns whether it consumed the key.
  bool Edit1KeyPress(QLineEdit* sender, const QKeyEvent& key);

  void StartClick();
  void LoadClick();
  void SaveClick();

  TCellEdits Cells{};
  QPushButton* Load = nullptr;
  QPushButton* Save = nullptr;
  QPushButton* Start = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
};

}  // namespace nonagrid
