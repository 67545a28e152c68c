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

// 1 is standard output and 2 standard error, on POSIX and Windows alike.
bool IsTerminal(int descriptor) {
#ifdef _WIN32
  return _isatty(descriptor) != 0;
#else
  return isatty(descriptor) == 1;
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
  nonagrid::TConsole console{std::cin, std::cout, std::cerr, IsTerminal(2), IsTerminal(1)};
  return nonagrid::RunSolveCommand(*commandLine.options, console);
}
