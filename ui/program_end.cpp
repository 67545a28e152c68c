#include "ui/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace nonagrid {

bool StopFlag = false;

void EndProgram() {
  std::fflush(nullptr);
  // _Exit rather than exit: static destructors would tear down Qt while the application
  // object and the window on main's stack still use it.
  std::_Exit(0);
}

}  // namespace nonagrid
