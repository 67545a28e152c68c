// nonagrid-solve --generate: new puzzles instead of solved ones.
#pragma once

#include "cli/generate_options.h"
#include "cli/solve_command.h"

namespace nonagrid {

// Writes options.generate's puzzles to out, one a line in the line format ('.' an empty
// cell), with their rating for stats, as JSON objects for json; a closing summary that names
// the seed goes to err. Puzzle k of the seed is looked at k-th whatever the jobs, and those
// the guesses keep are written in that order, so the output depends on the seed and the
// options alone. Returns the exit status.
int RunGenerateCommand(const TSolveOptions& options, TConsole& console);

}  // namespace nonagrid
