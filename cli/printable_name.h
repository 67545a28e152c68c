// File names as nonagrid-solve prints them in its messages.
#pragma once

#include <string>
#include <string_view>

namespace nonagrid {

// name with every control character written as an escape, so that a name can neither end
// a message line nor steer a terminal: \t, \n and \r as such, other C0 controls and DEL as
// \xHH, and the C1 controls (U+0080 to U+009F in UTF-8) as \u00HH. Everything else, a
// backslash included, stays as it is: Windows paths are full of them.
std::string PrintableName(std::string_view name);

}  // namespace nonagrid
