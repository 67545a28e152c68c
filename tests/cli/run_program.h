// Runs a program as a user's shell would, and collects what it printed and its exit status.
#pragma once

#include <string>
#include <vector>

namespace nonagrid::test {

// The status of a run that could not be given a console.
inline constexpr int kNoConsole = -2;

struct TProcess {
  int status = -1;  // the exit status; -1 when the program did not end normally
  std::string out;
  std::string err;
};

// kConsole (Windows only): standard input is this process's console, with inputFile's
// characters typed into it beforehand, a CR as Enter; skipped where no console can be had.
enum class TInput { kRedirect, kPipe, kConsole };

// A name under which a program opens its standard input as a file: /dev/stdin where the
// system has it, else "-", which nonagrid-solve takes for standard input itself.
extern const char* const kStandardInputFile;

// Runs program with arguments (UTF-8), standard input from inputFile (none: empty),
// redirected or fed through a pipe, and standard output and error caught in full; or, when
// appendTo names a file, standard output appended to that file (out stays empty).
TProcess RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& inputFile = "", TInput input = TInput::kRedirect,
                    const std::string& appendTo = "");

// Runs this build's nonagrid-solve as RunProgram does.
inline TProcess RunSolver(const std::vector<std::string>& arguments,
                          const std::string& inputFile = "", TInput input = TInput::kRedirect,
                          const std::string& appendTo = "") {
  return RunProgram(NONAGRID_SOLVE_BINARY, arguments, inputFile, input, appendTo);
}

}  // namespace nonagrid::test
