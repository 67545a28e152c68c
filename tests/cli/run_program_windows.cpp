// Starts the program with CreateProcessW, so that arguments reach it as UTF-16 as from a
// Windows shell; its output goes into files of a scratch folder.
#include <string>
#include <vector>

#include <windows.h>

#include "run_program.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

// The first call measures and the second converts. As the length is passed explicitly, no
// terminator is counted or written, and an empty string gives size 0 and comes back empty.
std::wstring Wide(const std::string& utf8) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// Quoted the way the C runtime splits a command line: backslashes are literal except before
// a quote.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t ch : argument) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. Before a quote they
    // are doubled and one more escapes the quote, so a\"b becomes a\\\"b; before any other
    // character they are written as they were.
    quoted.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += ch;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// A child process receives a handle only if it was created inheritable, so the handles meant for
// the program are opened with these attributes.
SECURITY_ATTRIBUTES Inheritable() {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof attributes;
  attributes.bInheritHandle = TRUE;
  return attributes;
}

HANDLE CreateOutputFile(const std::string& path) {
  SECURITY_ATTRIBUTES attributes = Inheritable();
  return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &attributes, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// With append access alone, writes go to the end of the file, and OPEN_ALWAYS keeps what it
// already holds. Sharing both ways lets the same file be open as the program's input.
HANDLE OpenAppending(const std::string& path) {
  SECURITY_ATTRIBUTES attributes = Inheritable();
  return CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &attributes, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE OpenInputFile(const std::string& inputFile) {
  SECURITY_ATTRIBUTES attributes = Inheritable();
  // The NUL device reports its end at the first read, which serves as empty input.
  const std::wstring name = inputFile.empty() ? L"NUL" : Wide(inputFile);
  return CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A key pressed and let go, as the console's input buffer records it.
void AddKey(std::vector<INPUT_RECORD>& keys, char ch) {
  INPUT_RECORD key{};
  key.EventType = KEY_EVENT;
  key.Event.KeyEvent.wRepeatCount = 1;
  // Going through unsigned char keeps a byte above 0x7F from being sign-extended into a different
  // UTF-16 unit.
  key.Event.KeyEvent.uChar.UnicodeChar = static_cast<unsigned char>(ch);
  if (ch == '\r') {
    key.Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
  } else if (ch == '\x1a') {
    // Character 0x1A is typed as Ctrl+Z, the console's mark for the end of input.
    key.Event.KeyEvent.wVirtualKeyCode = 'Z';
    key.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
  }
  key.Event.KeyEvent.bKeyDown = TRUE;
  keys.push_back(key);
  key.Event.KeyEvent.bKeyDown = FALSE;
  keys.push_back(key);
}

// The console's input, inheritable, with text typed into it; INVALID_HANDLE_VALUE when this
// process has no console and cannot make one.
HANDLE TypeIntoConsole(const std::string& text) {
  if (GetConsoleWindow() == nullptr) AllocConsole();
  SECURITY_ATTRIBUTES attributes = Inheritable();
  const HANDLE console =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  &attributes, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (console == INVALID_HANDLE_VALUE) return console;
  SetConsoleMode(console, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
  // Keys left over from an earlier run would otherwise be read ahead of this text.
  FlushConsoleInputBuffer(console);
  std::vector<INPUT_RECORD> keys;
  for (const char ch : text) AddKey(keys, ch);
  DWORD written = 0;
  // A partial write counts as failure too, since the program would wait for the keys that are
  // missing.
  if (!WriteConsoleInputW(console, keys.data(), static_cast<DWORD>(keys.size()), &written) ||
      written != keys.size()) {
    CloseHandle(console);
    return INVALID_HANDLE_VALUE;
  }
  return console;
}

// Takes over the pipe handle and closes it in every case, as that is how the reader sees the end
// of its input. A failed write, such as after the reader has gone, just ends the feeding.
void WriteAll(HANDLE pipe, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    if (!WriteFile(pipe, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                   nullptr)) {
      break;
    }
    done += written;
  }
  CloseHandle(pipe);
}

}  // namespace

const char* const kStandardInputFile = "-";

TProcess RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& inputFile, TInput input, const std::string& appendTo) {
  const TScratchFolder dir;
  const std::string outPath = dir.Path("out");
  const std::string errPath = dir.Path("err");
  TProcess process;
  {
    HANDLE out = appendTo.empty() ? CreateOutputFile(outPath) : OpenAppending(appendTo);
    HANDLE err = CreateOutputFile(errPath);
    HANDLE in = INVALID_HANDLE_VALUE;
    HANDLE feed = INVALID_HANDLE_VALUE;
    if (input == TInput::kConsole) {
      in = TypeIntoConsole(ReadBytes(inputFile));
      if (in == INVALID_HANDLE_VALUE) {
        CloseHandle(out);
        CloseHandle(err);
        process.status = kNoConsole;
        return process;
      }
    } else if (input == TInput::kPipe) {
      SECURITY_ATTRIBUTES attributes = Inheritable();
      CreatePipe(&in, &feed, &attributes, 0);
      // The child must not inherit the writing end: while it held a copy itself, its input would
      // never end.
      SetHandleInformation(feed, HANDLE_FLAG_INHERIT, 0);
    } else {
      in = OpenInputFile(inputFile);
    }

    std::wstring commandLine = Quoted(Wide(program));
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION started{};
    // CreateProcessW may modify the command line in place, so it gets the string's own writable
    // buffer. The TRUE lets the child inherit the three standard handles.
    const bool ok = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &startup, &started);
    // The child has its own copies by now. Were the pipe's reading end kept open here, writing to
    // a program that quit early could block forever instead of failing.
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    // Feeding comes before the wait, because a program still reading its input would not end until
    // the pipe is closed.
    if (feed != INVALID_HANDLE_VALUE) {
      WriteAll(feed, inputFile.empty() ? "" : ReadBytes(inputFile));
    }
    // If the program could not be started, the status keeps its initial -1.
    if (ok) {
      // Typed input that the program does not see end would keep it waiting for more.
      constexpr DWORD kConsoleWaitMs = 60000;
      if (WaitForSingleObject(started.hProcess,
                              input == TInput::kConsole ? kConsoleWaitMs : INFINITE) !=
          WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
        // Termination is not immediate, so this second wait makes sure the process has ended
        // before its exit code and output files are read.
        WaitForSingleObject(started.hProcess, INFINITE);
      }
      DWORD status = 0;
      GetExitCodeProcess(started.hProcess, &status);
      process.status = static_cast<int>(status);
      CloseHandle(started.hThread);
      CloseHandle(started.hProcess);
    }
  }
  process.out = appendTo.empty() ? ReadBytes(outPath) : "";
  process.err = ReadBytes(errPath);
  return process;
}

}  // namespace nonagrid::test
