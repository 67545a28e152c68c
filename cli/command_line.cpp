#include "cli/command_line.h"

#include <algorithm>
#include <cstdint>
#include <map>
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

constexpr std::int64_t kMaxCountLimit = 1000000000;

constexpr const char* kFooter =
    "Inputs: with no FILE, or when FILE is -, standard input is read. Each FILE is read in\n"
    "the format its content shows; --format NAME reads every FILE in the one named. Lines\n"
    "end with LF, CR LF or CR; empty lines and lines starting with '#' are skipped. In every\n"
    "format but grid, 1-9 is a given and '.', '0', '*', '_' or '-' an empty cell.\n"
    "  line   one puzzle a line, 81 cells row by row; the rest of the line is ignored:\n"
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300\n"
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..\n"
    "  grid   the window's grid file, one puzzle: 9 lines of 9 characters, a space an empty\n"
    "         cell and 0 a given 0, as the window reads it; told by a first line of 9\n"
    "         spaces or digits. The first two lines, between quotes:\n"
    "         \"  3 2 6  \"\n"
    "         \"9  3 5  1\"\n"
    "  rows   grids of nine lines of nine, each after a title line or a blank line:\n"
    "         Grid 01\n"
    "         003020600\n"
    "  sdk    a .sdk file: header lines (#A author, #D, #C, #B, #S, #L, #U), a [Puzzle]\n"
    "         line if any, then nine lines of nine:\n"
    "         #A Anonymous\n"
    "         ..3.2.6..\n"
    "  ss     Simple Sudoku's framed grid, 13 lines:\n"
    "         *-----------*\n"
    "         |..3|.2.|6..|\n"
    "  boxed  a grid with spaces between the cells, 13 lines:\n"
    "         +-------+-------+-------+\n"
    "         | . . 3 | . 2 . | 6 . . |\n"
    "Lines or grids that cannot be read are reported as \"FILE:LINE: not a puzzle\" and\n"
    "skipped; a FILE whose first 4 KB hold a NUL byte as \"FILE: not a text file\", and a\n"
    "FILE without a puzzle as \"FILE: no puzzle\". The file standard output goes to is not\n"
    "read. Each - reads standard input on where the last one stopped; at a Windows console,\n"
    "a line holding only Ctrl-Z ends it.\n"
    "\n"
    "Standard error gets a progress bar on a terminal during long runs, and a closing summary\n"
    "line; its \"lines skipped\" counts the lines reported as not a puzzle.\n"
    "\n"
    "Exit status: 0 every puzzle solved, 1 some puzzle unsolved, 2 a line or file could not\n"
    "be read or held no puzzle, the results could not be written, or the arguments are wrong.\n"
    "\n"
    "--explain names cells r1c1 to r9c9 (row, then column) and boxes 1 to 9 row by row, and\n"
    "indents two spaces a guess; --number names standard input \"-\". For example:\n"
    "  nonagrid-solve --explain puzzle.txt\n"
    "    try r6c5 = 8\n"
    "      r5c6 = 4: last digit left\n"
    "      ...\n"
    "      dead end: r6c6 has no digit left\n"
    "    back to r6c5: 8 failed\n"
    "  nonagrid-solve --number top1465.txt\n"
    "    top1465.txt:7: 347516289... solved";

std::map<std::string, TTextFormat> FormatNames() {
  std::map<std::string, TTextFormat> names;
  for (const TTextFormatName& known : kTextFormatNames) {
    names.emplace(known.name, known.format);
  }
  return names;
}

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
  app.add_flag("--explain", options.output.explain,
               "Before each result line, tell the search in words, one fact a line: the cells "
               "each reduction fixed and why, each guess, dead end and return, and the outcome");
  app.add_flag("--number", options.number,
               "Start each result line with \"FILE:LINE: \", where its puzzle begins (- for "
               "standard input)");
  app.add_flag("--stats", options.output.stats,
               "Append \" steps=S guesses=G\": the boards shown and the digits tried");
  // Given bare, the flag takes the value in braces; --count=N sets another.
  app.add_flag("--count{2}", options.output.countLimit,
               "Append \" solutions=K\": the puzzle's solutions, counted up to N (default 2); "
               "\"solutions=N+\" when there are N or more. The search shown is the same")
      ->check(CLI::Range(std::int64_t{1}, kMaxCountLimit))
      ->option_text("[=N]");
  app.add_option("--format", options.format,
                 "Read every FILE in this format: auto (the default), grid, line, rows, sdk, "
                 "ss or boxed")
      ->transform(CLI::CheckedTransformer(FormatNames(), CLI::ignore_case))
      ->option_text("NAME");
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
