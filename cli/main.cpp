// nonagrid-solve: runs the Nonagrid search over puzzle collections and grid files.
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/command_line.h"
#include "cli/solve_command.h"

namespace {

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(2) != 0;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

bool StandardOutputIsTerminal() {
#ifdef _WIN32
  return _isatty(1) != 0;
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const nonagrid::TCommandLine commandLine =
      nonagrid::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) {
    return commandLine.exitStatus;
  }
  nonagrid::TConsole console{std::cin, std::cout, std::cerr, StandardErrorIsTerminal(),
                              StandardOutputIsTerminal()};
  return nonagrid::RunSolveCommand(*commandLine.options, console);
}
