// The program's one window: the 9x9 grid of cell edits, the Load, Save and Start buttons,
// the speed control and the separators.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "engine/engine.h"
#include "engine/reduction_facts.h"
#include "timeline/search_history.h"
#include "ui/cell_edit.h"
#include "ui/grid_board.h"
#include "ui/instance_guard.h"
#include "ui/pasted_puzzle.h"
#include "ui/puzzle_maker.h"

class QAction;
class QCloseEvent;
class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QKeyEvent;
class QMenu;
class QMoveEvent;
class QPushButton;
class QScrollBar;
class QShowEvent;

namespace nonagrid {

// The window is also the search's view: it writes every board the search reports into the
// grid and waits between boards for the time the speed control asks.
class TForm1 : public QWidget, public TSolveView {
  Q_OBJECT

 public:
  // Builds every control in place, each cell showing "X" until FormCreate.
  explicit TForm1(QWidget* parent = nullptr);

  // Start-up: sets the application title, takes the single-instance guard called guard, binds
  // the 81 cells by name into Cells and empties them, clears StopFlag. Shows "Program already
  // open" and ends the process when another copy holds the guard, and "System error!" when a
  // cell is missing. Call once, before the window is shown. A window made for a test takes
  // a guard of its own, or none (null), so that it never meets the user's copy.
  void FormCreate(const char* guard = kInstanceGuardName);

  // Close handler: sets StopFlag; the window then closes and the event loop ends.
  void FormClose();

  // The grid; its cells are valid after FormCreate.
  const TGridBoard& Board() const { return *board_; }

  // Writes the board into the cells, a fixed cell as its character and any other as " ",
  // touching only the cells whose text differs; then waits (speed control position div 10)
  // x 100 ms while handling window events as they come. Ends the process when the window
  // has been closed meanwhile. During a search, boards that are not waited on reach the
  // cells at most once a display frame, and before anything paints or reads the cells.
  void ShowBoard(const TBoard& board) override;
  // The text colour of cell (c, r); during a search it reaches the cell with the board.
  void SetCellColor(int c, int r, TColor colour) override;

 protected:
  // event, eventFilter and the handlers below also run inside a running search, from the
  // event handling in ShowBoard (docs/design.md, "The view contract").
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateSplitter();
  void CreateButtons();
  void CreateSpeedControl();
  void SetTabOrder();
  bool BindCells();
  // The Load and Save dialogs, made when first used: building one costs more than the rest
  // of the window.
  QFileDialog& OpenFileDialog();
  QFileDialog& SaveFileDialog();
  void CreateGridCommands();
  QMenu* CreateNewPuzzleMenu();
  void UpdateSpeedToolTip(int position);
  // Moves the window the least distance that shows it whole, frame included.
  void KeepWholeOnScreen();

  // Key handler of all 81 cells: a space or a digit 1-9 becomes the cell's text and moves
  // the focus to the next tab stop; any other key that types a character is swallowed;
  // keys that type none are left to the edit. Returns whether it consumed the key.
  bool Edit1KeyPress(QLineEdit* sender, const QKeyEvent& key);
  // A cell's text was changed by the user; once no search runs, its ink turns black and the
  // search's look ends.
  void UserEdited(TCellPlace place);

  // Runs a whole search, handling window events between its boards: while it runs, every
  // handler of the window may run inside it (docs/design.md, "The view contract").
  void StartClick();
  // Start, Load, Save, and the grid's paste, clear and new puzzle; Copy follows the timeline.
  void EnableCommands(bool enabled);
  void LoadClick();
  // Reads the file into the grid, or shows the reader's message and keeps the grid.
  void LoadFile(const QString& path);
  // The puzzle becomes the grid, in black ink, all of it the user's.
  void ShowPuzzle(const TCellTexts& texts);
  // A puzzle read from pasted or dropped text becomes the grid; none, or one of candidates
  // the grid cannot show, gets a message and leaves the grid alone.
  void ShowReadPuzzle(const std::optional<TPastedPuzzle>& puzzle, const QString& noPuzzle);
  void SaveClick();
  // The grid to the clipboard as one line of 81 characters, '.' an empty cell.
  void CopyClick();
  // The first puzzle on the clipboard becomes the grid, as a loaded file does; a clipboard
  // without a puzzle gets a message and leaves the grid alone.
  void PasteClick();
  void ClearClick();
  // Starts making a new puzzle whose search needs that much guessing; the menu's choices are
  // off until it is in the grid.
  void NewPuzzleClick(TGuessRange range);
  // The new puzzle becomes the grid, as a loaded file does, unless a search runs.
  void NewPuzzleMade(const TCellTexts& texts);
  // The cells' texts as UTF-8.
  TCellTexts CellTexts() const { return board_->Texts(); }

  // The search as a timeline (form1_timeline.cpp): every board it showed is kept, and
  // while it waits or after it ended any of them can be brought back on screen, each cell
  // with its reason as a tool tip.
  void CreateTimelineCommands();
  // Pause holds the search in ShowBoard, handling events, until Resume or a step forward
  // past the newest board; back, forward, first and last pause a running search first.
  void PauseClick();
  void BackClick();
  void ForwardClick();
  void FirstClick();
  void LastClick();
  void ShowStep(std::int64_t step);
  // A new search, or a grid that is the user's again: the boards and the marks go.
  void EndTimeline();
  void WaitWhilePaused();
  void UpdateTimelineCommands();
  // After a search that found no solution: the givens that break the rules, marked.
  void MarkBrokenGivens();
  // The tool tip of a cell: the step on screen and why the cell is what it is there.
  QString CellToolTip(TCellPlace place) const;
  bool ShowCellToolTip(QObject* watched, QEvent* event);

  TCellEdits Cells{};
  QPushButton* Load = nullptr;
  QPushButton* Save = nullptr;
  QPushButton* Start = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QFileDialog* OpenDialog1 = nullptr;
  QFileDialog* SaveDialog1 = nullptr;
  QAction* CopyAction = nullptr;
  QAction* PasteAction = nullptr;
  QAction* ClearAction = nullptr;
  QMenu* GridMenu = nullptr;
  QMenu* NewPuzzleMenu = nullptr;
  QAction* NewPuzzleAction = nullptr;  // the menu's entry in the board's menu
  TPuzzleMaker* maker_ = nullptr;
  QAction* StepAction = nullptr;  // says which step is on screen, and is never triggered
  QAction* PauseAction = nullptr;
  QAction* BackAction = nullptr;
  QAction* ForwardAction = nullptr;
  QAction* FirstAction = nullptr;
  QAction* LastAction = nullptr;
  // Reaches the cells through Cells.
  TGridBoard* board_ = nullptr;
  // From Start until the result message; the one thing that says a search runs.
  bool searching_ = false;
  // From showing until the window manager's frame is known.
  bool placing_ = false;
  // From Start until the grid is the user's again.
  std::unique_ptr<TSearchHistory> history_;
  std::int64_t viewed_ = 0;  // the step on screen
  bool paused_ = false;
  bool stepOnce_ = false;  // let a paused search show one more board
  std::vector<TRuleBreak> brokenGivens_;
};

}  // namespace nonagrid
