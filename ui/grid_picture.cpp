#include "ui/grid_picture.h"

#include <string_view>

#include <QChar>
#include <QColor>
#include <QPalette>
#include <QString>

#include "ui/cell_edit.h"
#include "ui/cell_marks.h"

namespace nonagrid {
namespace {

// Boards carry the cells' UTF-8 bytes; a lone byte outside ASCII is no character on its
// own and shows as the replacement character.
char16_t ShownCharacter(std::string_view candidates) {
  if (candidates.size() != 1) return u' ';
  const auto byte = static_cast<unsigned char>(candidates.front());
  return byte < 0x80 ? char16_t{byte} : static_cast<char16_t>(QChar::ReplacementCharacter);
}

// TColor is laid out as 0x00BBGGRR.
QColor ToQColor(TColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

void PassText(QLineEdit* cell, char16_t shown) {
  const QString text = cell->text();
  if (text.size() != 1 || text.front() != QChar(shown)) cell->setText(QString(QChar(shown)));
}

void PassColour(QLineEdit* cell, TColor colour) {
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Text, ToQColor(colour));
  cell->setPalette(palette);
}

}  // namespace

void TGridPicture::TakeColour(int c, int r, TColor colour) {
  colours_[CellIndex(c, r)] = colour;
  colourTaken_.set(CellIndex(c, r));
}

void TGridPicture::PassTo(int c, int r, TCellEdit& cell) const {
  const int index = CellIndex(c, r);
  if (boardTaken_) {
    PassText(&cell, ShownCharacter(board_.At(index)));
    cell.SetMarks(MarksOf(board_.At(index)));
  }
  if (colourTaken_.test(index)) PassColour(&cell, colours_[index]);
}

}  // namespace nonagrid
