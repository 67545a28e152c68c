// Typing into the grid: each cell holds one character, a space or a digit 1-9.
#include <optional>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/cell_key.h"
#include "ui/form1.h"

namespace nonagrid {

// Installed on the 81 cells only. A key acts on the board of the moment. Keys typed during a
// search arrive here from the event handling inside it (docs/design.md, "The view
// contract").
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) return ShowCellToolTip(watched, event);
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  board_->ShowPicture();
  return Edit1KeyPress(static_cast<QLineEdit*>(watched), static_cast<const QKeyEvent&>(*event));
}

bool TForm1::Edit1KeyPress(QLineEdit* sender, const QKeyEvent& key) {
  switch (ClassifyCellKey(key.key(), key.modifiers(), key.text())) {
    case TCellKey::kEntry:
      sender->setText(key.text());
      if (const std::optional<TCellPlace> place = board_->PlaceOf(sender)) UserEdited(*place);
      focusNextChild();
      return true;
    case TCellKey::kIgnored:
      return true;
    case TCellKey::kOrdinary:
      break;
  }
  return false;
}

}  // namespace nonagrid
