// How a cell shows on the board around its edit: the whole square between the lines is the
// cell's, so its ground, a given's tint, the pencil marks, a dead end's hatching, the
// guess's corner mark and the focus frame are drawn there, under the edit, which draws
// only its character.
#pragma once

class QPainter;
class QRect;

namespace nonagrid {

class TCellEdit;

// Paints the cell's square (in the painter's coordinates); the painter may be scaled by the
// screen's device pixel ratio, and the marks stand on whole device pixels at any ratio.
void PaintCellSquare(QPainter& painter, const QRect& square, const TCellEdit& cell);

}  // namespace nonagrid
