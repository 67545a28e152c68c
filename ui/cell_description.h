// What a screen reader is told of a cell besides its row and column: what it shows.
#pragma once

#include <QString>

namespace nonagrid {

class TCellEdit;

// "given 7" ("given 7, against the rules" when framed as breaking them), "4 written by the
// search", "guessing 6", "candidates 2 6 8", "no digit left", "empty", or "holds" and a text
// that is no single character.
QString CellDescription(const TCellEdit& cell);

}  // namespace nonagrid
