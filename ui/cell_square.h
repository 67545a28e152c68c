// How a cell shows on the board around its edit: the whole square between the lines is the
// cell's, so its ground, a given's tint, the pencil marks, a dead end's hatching, the
// guess's corner mark, a broken rule's frame and the focus frame are drawn across it, under
// the edit's character. The edit paints its own part of the square, the paper and the
// separator bars the rest, each clipped to what it covers.
#pragma once

class QPainter;
class QRect;

namespace nonagrid {

class TCellEdit;

// Paints the cell's square (in the painter's coordinates); the painter may be scaled by the
// screen's device pixel ratio, and the marks stand on whole device pixels at any ratio.
void PaintCellSquare(QPainter& painter, const QRect& square, const TCellEdit& cell);

}  // namespace nonagrid
