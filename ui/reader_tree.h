// What screen readers see of a window: its controls, without the widgets that only paint
// (the board's paper, the separator bars, the splitter), which have nothing to say.
#pragma once

class QWidget;

namespace nonagrid {

// Leaves the widget out of its window's children as screen readers see them. Call before
// anything asks for the window's accessible interface, which Qt keeps once made.
void HideFromReaders(QWidget& decoration);

}  // namespace nonagrid
