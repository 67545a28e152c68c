// nonagrid-solve: runs the Nonagrid search over puzzle collections and grid files.
#include <unistd.h>

#include <iostream>

#include "cli/command_line.h"
#include "cli/solve_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const nonagrid::TCommandLine commandLine =
      nonagrid::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) {
    return commandLine.exitStatus;
  }
  nonagrid::TConsole console{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  return nonagrid::RunSolveCommand(*commandLine.options, console);
}
