// nonagrid-solve's work once its arguments are understood.
#pragma once

#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/generate_options.h"
#include "cli/solve_puzzle.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {

struct TSolveOptions {
  TOutputOptions output;
  int jobs = 1;                    // puzzles solved at a time, at least 1
  std::vector<std::string> files;  // none, or "-", for standard input
  TTextFormat format = TTextFormat::kAuto;
  bool number = false;  // each result line starts with "NAME:LINE: ", where its puzzle begins
  std::optional<TGenerateOptions> generate;  // set when puzzles are made rather than read
};

struct TConsole {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // with outIsTerminal false, allows the progress bar
  bool outIsTerminal = false;
  // Set when standard input is a terminal: the keys that end what is typed there.
  const char* endOfInputKeys = nullptr;
  // When set, held while each text is written to out and while out is flushed (see
  // signal_end.h).
  std::timed_mutex* outWriting = nullptr;
};

// Solves every puzzle of the inputs, prints one result line each to out in input order,
// faults and a closing summary to err, and returns the exit status (see exit_status.h).
int RunSolveCommand(const TSolveOptions& options, TConsole& console);

}  // namespace nonagrid
