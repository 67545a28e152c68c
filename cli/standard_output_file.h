// Telling whether an input is the very file that standard output writes to.
#pragma once

#include <string>

namespace nonagrid {

// True when standard output goes to a regular file and name (UTF-8; "-" for standard
// input) is that same file, whatever name or link leads to it. Reading it would read the
// program's own results back as puzzles, without end when the output appends. False when
// either cannot be looked at: the input's own open then says why.
bool IsStandardOutputFile(const std::string& name);

}  // namespace nonagrid
