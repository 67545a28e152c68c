// The board's own colours. The board is paper whatever the desktop's colours are: the
// search's black and red ink need its light ground.
#pragma once

#include <QColor>

namespace nonagrid {

inline const QColor kBoardGround(255, 255, 255);
// Multiplied into a given's square: light enough for black and red ink, plain even where a
// desktop's fonts make bold and regular digits look alike.
inline const QColor kGivenTint(214, 226, 242);
inline const QColor kCellLine(190, 196, 204);
inline const QColor kBoxLine(84, 92, 106);
inline const QColor kMarkInk(70, 96, 140);
// The search's red, on the cell it guesses on.
inline const QColor kGuessInk(255, 0, 0);
// A cell where no digit can stand: hatched in a dull red, apart from the guess's red ink.
inline const QColor kDeadEndGround(250, 222, 214);
inline const QColor kDeadEndHatch(196, 84, 60);
inline const QColor kFocusMark(20, 100, 220);
// A given that breaks the rules, framed after a search that found no solution.
inline const QColor kBrokenRule(214, 40, 40);
inline const QColor kSpeedTrack(150, 156, 166);

}  // namespace nonagrid
