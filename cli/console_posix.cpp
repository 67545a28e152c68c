// On POSIX systems arguments are bytes, taken as UTF-8, and streams carry bytes already.
#include <iostream>
#include <unistd.h>

#include "cli/console.h"

namespace nonagrid {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStandardStreams() {}

std::streambuf& StandardInputBuffer() { return *std::cin.rdbuf(); }

bool IsTerminal(int descriptor) { return isatty(descriptor) == 1; }

const char* EndOfInputKeys() { return "Ctrl-D"; }

}  // namespace nonagrid
