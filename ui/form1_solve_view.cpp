// The window as the search's view: drawing the boards, colouring guessed cells, pacing, and
// telling givens (bold) from the digits the search wrote (regular weight).
#include <string_view>

#include <QChar>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QString>

#include "ui/form1.h"
#include "ui/search_pause.h"

namespace nonagrid {
namespace {

// What a cell shows for its candidates: a fixed cell its character, any other a space.
// Boards carry the cells' UTF-8 bytes; a lone byte outside ASCII is no character on its
// own and shows as the replacement character.
QChar ShownCharacter(std::string_view candidates) {
  if (candidates.size() != 1) return QLatin1Char(' ');
  const auto byte = static_cast<unsigned char>(candidates.front());
  return byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
}

// TColor is laid out as 0x00BBGGRR.
QColor ToQColor(TColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// A cell the search will show as it is: a digit, or whatever single character the user
// put there. Blank cells and longer texts are the search's to fill.
bool IsGiven(const QString& text) { return text.size() == 1 && text.front() != QLatin1Char(' '); }

// Setting a font relayouts and repaints the cell, so only a change of look sets one.
void SetGiven(QLineEdit* cell, bool given) {
  QFont font = cell->font();
  if (font.bold() == given) return;
  font.setWeight(given ? QFont::Bold : QFont::Normal);
  cell->setFont(font);
}

}  // namespace

void TForm1::ShowBoard(const TBoard& board) {
  // Repainting a cell costs far more than comparing it, and on a typical board only a few
  // cells change.
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      QLineEdit* cell = Cell(c, r);
      const QChar shown = ShownCharacter(board.Cell(c, r));
      const QString text = cell->text();
      if (text.size() != 1 || text.front() != shown) {
        RepaintPacer.Hold(cell);
        cell->setText(QString(shown));
      }
    }
  }
  const int slices = PauseSlices(ScrollBar1->value());
  if (slices > 0) {
    RepaintPacer.Release();
  } else {
    RepaintPacer.ReleaseIfDue();
  }
  for (int slice = 0; slice < slices; ++slice) PauseHandlingEvents(kPauseSliceMs);
  HandlePendingEvents();
}

void TForm1::SetCellColor(int c, int r, TColor colour) {
  QLineEdit* cell = Cell(c, r);
  RepaintPacer.Hold(cell);
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Text, ToQColor(colour));
  cell->setPalette(palette);
}

void TForm1::MarkGivens() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) SetGiven(Cell(c, r), IsGiven(Cell(c, r)->text()));
  }
}

void TForm1::MarkAllGiven() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) SetGiven(Cell(c, r), true);
  }
}

// While a search runs, whatever the user types is overwritten by its next board.
void TForm1::UserEdited() {
  if (!searching_) MarkAllGiven();
}

}  // namespace nonagrid
