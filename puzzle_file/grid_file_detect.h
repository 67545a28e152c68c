// Telling a grid file (9 lines of 9 characters, read with ReadPuzzleFile) from a puzzle
// collection by its first line.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace nonagrid {

// Reads the start of in up to and including the end of its first line (LF or CR), but
// never more than 10 characters of the line itself, and returns what it read. Stops early
// at the end of the input; a read error shows in in's state.
std::string ReadFirstLineStart(std::istream& in);

// True when start, as returned by ReadFirstLineStart, holds a first line that could be a
// grid file's first row: exactly 9 spaces or digits without its line end (LF, CR LF or CR).
// A file of just those 9 characters counts too. Anything else, a 9-character comment
// included, starts a collection.
bool IsGridFileStart(std::string_view start);

}  // namespace nonagrid
