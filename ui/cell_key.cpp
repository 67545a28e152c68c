#include "ui/cell_key.h"

#include <QString>

namespace nonagrid {
namespace {

bool IsEntryText(const QString& text) {
  if (text.size() != 1) return false;
  const QChar ch = text.front();
  return ch == QLatin1Char(' ') || (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'));
}

// Keys below Qt::Key_Escape are Unicode keys; Qt::Key_unknown with a text is a character
// the keyboard map has no key code for.
bool TypesCharacter(int key, const QString& text) {
  return key < Qt::Key_Escape || (key == Qt::Key_unknown && !text.isEmpty());
}

}  // namespace

TCellKey ClassifyCellKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return TCellKey::kIgnored;
    default:
      break;
  }
  if (!TypesCharacter(key, text)) return TCellKey::kOrdinary;
  // Held with Ctrl, Alt or Meta a key types a control character or nothing, never an entry.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return TCellKey::kIgnored;
  }
  return IsEntryText(text) ? TCellKey::kEntry : TCellKey::kIgnored;
}

}  // namespace nonagrid
