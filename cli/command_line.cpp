#include "cli/command_line.h"

#include <algorithm>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"

namespace nonagrid {
namespace {

constexpr int kMaxJobs = 1024;

constexpr const char* kDescription =
    "Solves Sudoku puzzles with the Nonagrid engine and prints, for each puzzle in input order,\n"
    "the last board the search showed (81 characters row by row, '.' for a cell not fixed)\n"
    "followed by \"solved\" or \"unsolved\".";

constexpr const char* kFooter =
    "Inputs: with no FILE, or when FILE is -, standard input is read. A FILE whose first line\n"
    "is 9 spaces or digits is a grid file (9 lines of 9 characters, a space or a digit each)\n"
    "and holds one puzzle. Any other FILE is a collection: one puzzle a line, its first 81\n"
    "characters row by row, 1-9 a given, '.' or '0' an empty cell; anything after the 81st\n"
    "character is ignored, and empty lines and lines starting with '#' are skipped. Other\n"
    "lines are reported as \"FILE:LINE: not a puzzle\" and skipped. A FILE without a puzzle\n"
    "is reported as \"FILE: no puzzle\", and the file standard output goes to is not read.\n"
    "Each - reads standard input on where the last one stopped; at a Windows console, a line\n"
    "holding only Ctrl-Z ends it.\n"
    "\n"
    "Standard error gets a progress bar on a terminal during long runs, and a closing summary\n"
    "line; its \"lines skipped\" counts the lines reported as not a puzzle.\n"
    "\n"
    "Exit status: 0 every puzzle solved, 1 some puzzle unsolved, 2 a line or file could not\n"
    "be read or held no puzzle, the results could not be written, or the arguments are wrong.";

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, kMaxJobs);
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
  CLI::App app(kDescription, "nonagrid-solve");
  // On Windows CLI11 would take "/name" for an option; here it is an absolute path.
  app.allow_windows_style_options(false);
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("nonagrid-solve ") + NONAGRID_VERSION);

  TSolveOptions options;
  options.jobs = DefaultJobs();
  app.add_flag("--trace", options.output.trace,
               "Before each result line, print every step of the search: \"show BOARD\" and "
               "\"color C R red|black\"");
  app.add_flag("--stats", options.output.stats,
               "Append \" steps=S guesses=G\": the boards shown and the digits tried");
  app.add_option("--jobs", options.jobs, "Puzzles solved at a time (default: the number of cores)")
      ->check(CLI::Range(1, kMaxJobs));
  app.add_option("FILE", options.files, "Puzzle collections or grid files; - is standard input");

  TCommandLine result;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error, out, err);
    result.exitStatus =
        status == static_cast<int>(CLI::ExitCodes::Success) ? kExitAllSolved : kExitBadInput;
    return result;
  }
  result.options = options;
  return result;
}

}  // namespace nonagrid
