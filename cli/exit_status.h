// nonagrid-solve's exit statuses; a fault in the input or the arguments outranks an
// unsolved puzzle.
#pragma once

namespace nonagrid {

inline constexpr int kExitAllSolved = 0;
inline constexpr int kExitSomeUnsolved = 1;
inline constexpr int kExitBadInput = 2;  // a line, a file or the arguments could not be used

}  // namespace nonagrid
