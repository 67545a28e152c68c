// nonagrid-solve: runs the Nonagrid search over puzzle collections and grid files.
#include <exception>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/generate_command.h"
#include "cli/signal_end.h"
#include "cli/solve_command.h"

namespace {

int Run(int argc, char** argv) {
  nonagrid::UseBinaryStandardStreams();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments = nonagrid::Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const nonagrid::TCommandLine commandLine = nonagrid::ParseCommandLine(
      static_cast<int>(pointers.size()), pointers.data(), std::cout, std::cerr);
  if (!commandLine.options) {
    return commandLine.exitStatus;
  }
  static std::timed_mutex writing;
  nonagrid::EndAtSignalsBetweenTexts(std::cout, writing);
  std::istream standardInput(&nonagrid::StandardInputBuffer());
  nonagrid::TConsole console{standardInput,
                             std::cout,
                             std::cerr,
                             nonagrid::IsTerminal(2),
                             nonagrid::IsTerminal(1),
                             nonagrid::IsTerminal(0) ? nonagrid::EndOfInputKeys() : nullptr,
                             &writing};
  if (commandLine.options->generate) {
    return nonagrid::RunGenerateCommand(*commandLine.options, console);
  }
  return nonagrid::RunSolveCommand(*commandLine.options, console);
}

}  // namespace

// Whatever goes wrong ends in a message and the status of a bad input, never in an
// exception that leaves main and aborts the process.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "nonagrid-solve: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "nonagrid-solve: unexpected error\n";
  }
  return nonagrid::kExitBadInput;
}
