// What a key press in a grid cell amounts to.
#pragma once

#include <Qt>

class QString;

namespace nonagrid {

enum class TCellKey {
  kEntry,     // a space or a digit 1-9: it becomes the cell's text
  kIgnored,   // any other key that types a character, control characters included
  kOrdinary,  // a key that types no character (Delete, arrows, Tab, Home...): the edit handles it
};

// Classifies a key press by the key first and by its text only for keys that type
// characters, because X11 attaches a text to some keys that type none (Delete gets "\x7f").
TCellKey ClassifyCellKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace nonagrid
