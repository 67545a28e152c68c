// The window's board: the 81 cells with the paper, the lines and the separator bars under
// them, what each cell shows of the grid and of a search, and which cell a point falls in.
//
// How the board is held. The cells are the board: each TCellEdit holds what it shows,
//   - its text: one character as a rule, " " for a blank or a digit; an empty or longer
//     text can still come from Delete or the clipboard, and shows as it is;
//   - its ink: the palette's text colour, black, or red on a cell the search guesses on;
//   - its givenness: a given is bold on a tint, a digit the search wrote regular on white;
//   - its pencil marks (TCellMarks): the candidates the search left to it, drawn while it
//     shows a blank, or hatching where none is left or the text is empty.
// The cell's look is drawn across its square, its whole area between the lines around it
// (CellSquare), from what the cell holds (ui/cell_square.h): the edit paints its own part
// under its character, TBoardGround and the separator bars the rest; a cell asks for both
// parts to be repainted when its look changes (TCellEdit::SetSquare).
// Between the search and the cells stands a TGridPicture: the board of the moment and the
// colours given since it was last shown. It reaches the cells (ShowPicture) when something
// is to be seen or read, at most once a display frame while a search hurries (TRepaintPacer),
// so that a search showing boards faster than any screen does not pay to draw each.
// Screen readers hear a cell's row and column as its accessible name and what it shows
// (CellDescription) as its description, told at most a few times a second (TellReaders).
//
// The cells are the window's children at the window's own fixed places and carry the names
// Edit1 ... Edit81 (reading order), since the window binds them by name into its Cells at
// start-up; the board reaches them through that array, so everything but building is for
// after binding. All places and points are in the window's coordinates (grid_geometry.h).
//
// The window's timeline (form1_timeline.cpp) is built on it: it replays a recorded step
// through TakeBoard, TakeColour and ShowPicture, and gives each cell its tool tip.
#pragma once

#include <optional>

#include <QObject>
#include <QTimer>

#include "engine/engine.h"
#include "timeline/search_history.h"
#include "ui/cell_edit.h"
#include "ui/grid_picture.h"
#include "ui/repaint_pacer.h"

class QPoint;
class QRect;
class QWidget;

namespace nonagrid {

// Column c and row r, both 1..9.
struct TCellPlace {
  int c = 0;
  int r = 0;

  bool operator==(const TCellPlace&) const = default;
};

class TGridBoard : public QObject {
  Q_OBJECT

 public:
  // Builds the board's ground, the separator bars Panel1 ... Panel4 and the cells in window,
  // each cell showing "X" until the window binds it, in tab order and without a menu of
  // its own. window owns the board and filters the cells' events: its key filter sees every
  // key first.
  TGridBoard(QWidget& window, const TCellEdits& cells);

  TCellEdit* Cell(int c, int r) const { return cells_[c - 1][r - 1]; }
  // Whether the point is on the board, frame included.
  static bool Contains(const QPoint& point);
  // The cell whose square holds the point; none on a line, the frame or off the board.
  static std::optional<TCellPlace> CellAt(const QPoint& point);
  static QRect CellSquare(int c, int r);
  // The place of one of the cells.
  std::optional<TCellPlace> PlaceOf(const QWidget* cell) const;

  // The cells' texts as UTF-8.
  TCellTexts Texts() const;
  // The texts become the grid, in black ink, all of it the user's.
  void ShowTexts(const TCellTexts& texts);

  // A search starts: every cell's ink black before the search colours the cells it guesses
  // on, and the cells that show a character now are its givens.
  void StartSearchLook();
  // Everything in the grid is the user's again: every cell a given, no pencil marks.
  void EndSearchLook();
  // The user changed the cell's text outside a search: its ink turns black, and the
  // search's look ends.
  void TakeEdit(TCellPlace place);

  // What the cells are to show next; see ShowPicture.
  void TakeBoard(const TBoard& board) { picture_.TakeBoard(board); }
  void TakeColour(int c, int r, TColor colour) { picture_.TakeColour(c, r, colour); }
  // Red where red has it, black elsewhere: the ink of a board the timeline shows again.
  void TakeColours(const TRedCells& red);
  // The cells take what was taken since they last did.
  void ShowPicture();
  // Whether a display frame has passed since the cells last took the picture, or
  // RestartPacing was called since.
  bool PictureDue() const { return pacer_.Due(); }
  // The next picture is due at once; for the start of a search.
  void RestartPacing() { pacer_.Restart(); }
  // Screen readers are told each cell's state as it stands (its accessible description),
  // now; for the end of a search. Otherwise they are told of changes at most four times a
  // second, and always of the last.
  void TellReaders();

 signals:
  // The user changed a cell's text through the edit itself (Delete, the clipboard); the
  // key filter's entries do not come here.
  void Edited(TCellPlace place);

 private:
  void ReadersDue();

  const TCellEdits& cells_;
  TGridPicture picture_;
  TRepaintPacer pacer_;
  // Running from each telling of the readers until the next may be told.
  QTimer readersPause_;
  // Something changed since the readers were last told.
  bool readersBehind_ = false;
};

}  // namespace nonagrid
