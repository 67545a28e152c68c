// Runs the program through the shell, with its output sent into files of a scratch folder.
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "run_program.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  }
  return quoted + "'";
}

}  // namespace

const char* const kStandardInputFile = "/dev/stdin";

TProcess RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& inputFile, TInput input, const std::string& appendTo) {
  if (input == TInput::kConsole) {
    TProcess process;
    process.status = kNoConsole;
    return process;
  }
  const TScratchFolder dir;
  const std::string out = dir.Path("out");
  const std::string err = dir.Path("err");
  const std::string source = Quoted(inputFile.empty() ? "/dev/null" : inputFile);
  // A program that feeds on its own appended output would fill the disk: it is stopped at
  // 4 MB instead.
  std::string command = appendTo.empty() ? "" : "ulimit -f 4096; ";
  command += input == TInput::kPipe ? "cat " + source + " | " : "";
  command += Quoted(program);
  for (const std::string& argument : arguments) {
    command += " " + Quoted(argument);
  }
  if (input == TInput::kRedirect) {
    command += " <" + source;
  }
  command += appendTo.empty() ? " >" + Quoted(out) : " >>" + Quoted(appendTo);
  command += " 2>" + Quoted(err);
  const int status = std::system(command.c_str());
  TProcess process;
  process.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  process.out = appendTo.empty() ? ReadBytes(out) : "";
  process.err = ReadBytes(err);
  return process;
}

}  // namespace nonagrid::test
