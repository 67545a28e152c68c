// nonagrid-solve's arguments.
#pragma once

#include <optional>
#include <ostream>

#include "cli/solve_command.h"

namespace nonagrid {

struct TCommandLine {
  // Set when there is work to do; otherwise the command line was the whole job (--help,
  // --version) or wrong, and exitStatus says which.
  std::optional<TSolveOptions> options;
  int exitStatus = 0;
};

// Help and version go to out, argument errors to err.
TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err);

}  // namespace nonagrid
