// Windows hands main its arguments in the ANSI code page, which cannot hold every file name,
// and opens the standard streams in text mode, which turns LF into CR LF on output and ends
// the input at any Ctrl-Z byte. The arguments are taken again as UTF-16 and converted, the
// streams are made binary, and only typed input ends at a line of its own holding Ctrl-Z.
// (windows.h brings CommandLineToArgvW from shellapi.h.)
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>

#include <windows.h>

#include "cli/console.h"
#include "cli/typed_input_streambuf.h"

namespace nonagrid {
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating null
  return text;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

std::streambuf& StandardInputBuffer() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (GetFileType(input) != FILE_TYPE_CHAR || !GetConsoleMode(input, &mode)) {
    return *std::cin.rdbuf();
  }
  static TTypedInputStreambuf typed(*std::cin.rdbuf());
  return typed;
}

bool IsTerminal(int descriptor) { return _isatty(descriptor) != 0; }

const char* EndOfInputKeys() { return "Ctrl-Z then Enter"; }

}  // namespace nonagrid
