// How nonagrid-solve meets the system it runs on: its arguments, its standard streams, and
// whether they are terminals. Windows differs in each, so each system has its own file.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace nonagrid {

// The program's arguments, argv[0] included, in UTF-8 whatever the system's code page, so
// that any file name can be opened.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the standard streams carry bytes unchanged: results are the same bytes everywhere,
// and no byte of the input ends it early.
void UseBinaryStandardStreams();

// What the program reads standard input through, once the streams are binary: on a Windows
// console, a line holding only Ctrl-Z ends the input; everywhere else, every byte as it comes.
std::streambuf& StandardInputBuffer();

// 0 is standard input, 1 standard output and 2 standard error.
bool IsTerminal(int descriptor);

// The keys that end what is typed at a terminal, for telling whoever types.
const char* EndOfInputKeys();

}  // namespace nonagrid
