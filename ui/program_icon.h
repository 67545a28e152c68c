// The program's icon, as the window and its message boxes show it.
#pragma once

#include <QIcon>

namespace nonagrid {

// The icon drawn at its sizes 16 to 256 px. Each size is decoded when first asked for, so
// that the start decodes only the sizes the platform puts on the window; it lists none of its
// own, as a scalable icon does, and any other size is scaled from the next larger drawing.
QIcon ProgramIcon();

}  // namespace nonagrid
