// Feeds arbitrary bytes to the reader every caller uses (TPuzzleReader, as the companion
// reads a file) and checks it three ways: against the same text cut into lines by a plain
// second splitting of the whole and put together again with LF line ends, which must read
// the same; against the same bytes arriving one at a time as from a slow pipe; and by
// writing the first puzzle it read in
// each format (one puzzle a line, grids, CSV, XML, library lines) and reading it back, which
// must give that puzzle and nothing else. The first byte picks the format, so that each
// named format is fuzzed too. Any difference, like any
// sanitizer report, is a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_file/puzzle_reader.h"
#include "tests/support/trickle_buffer.h"

namespace {

using nonagrid::TCellTexts;
using nonagrid::TPuzzleReader;
using nonagrid::TReadItem;
using nonagrid::TReadKind;
using nonagrid::TTextFormat;

// A puzzle read, as "LINE:" and its cells row by row, or a fault, as "LINE!".
using TEvents = std::vector<std::string>;

std::string EventText(const TReadItem& read) {
  std::string text = std::to_string(read.line) + (read.kind == TReadKind::kPuzzle ? ":" : "!");
  if (read.kind != TReadKind::kPuzzle || read.candidates) return text;
  for (const char cell : read.cells) {
    if (cell != '.' && (cell < '1' || cell > '9')) std::abort();
    text += cell;
  }
  return text;
}

TEvents ReadStream(std::streambuf& source, TTextFormat format) {
  TPuzzleReader reader(source, format);
  TEvents events;
  TReadItem read;
  while (reader.Next(read)) {
    if (read.kind != TReadKind::kNote) events.push_back(EventText(read));
  }
  return events;
}

TEvents ReadText(std::string_view bytes, TTextFormat format) {
  std::stringbuf source{std::string(bytes)};
  return ReadStream(source, format);
}

// The whole text cut at every LF, CR LF or lone CR, however long its lines, and joined again
// with LFs.
std::string WithLfLineEnds(std::string_view bytes) {
  std::string text;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    text += bytes.substr(start, end - start);
    if (end < bytes.size()) text += '\n';
    const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
  return text;
}

// The cells of an event "LINE:CELLS".
std::string CellsOf(const std::string& event) { return event.substr(event.find(':') + 1); }

// The puzzle written in format, row by row from cells ('.' an empty cell).
std::string Written(const std::string& cells, TTextFormat format) {
  const auto row = [&](int r) { return cells.substr(r * 9, 9); };
  std::string text;
  switch (format) {
    case TTextFormat::kLine:
      return cells + " a rating\r\n";
    case TTextFormat::kRows:
    case TTextFormat::kSdk:
    case TTextFormat::kAuto:
    case TTextFormat::kGrid:
      text = format == TTextFormat::kSdk ? "#A someone\r\n[Puzzle]\r\n" : "Grid 01\n";
      for (int r = 0; r < 9; ++r) text += row(r) + "\n";
      return text;
    case TTextFormat::kSpaced:
    case TTextFormat::kCommas:
      for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
          const char cell = row(r)[c] == '.' ? '0' : row(r)[c];
          text += format == TTextFormat::kCommas ? std::string(c == 0 ? "" : ",") + cell
                                                 : std::string(c == 0       ? ""
                                                               : c % 3 == 0 ? "\t"
                                                                            : " ") +
                                                       cell;
        }
        text += format == TTextFormat::kSpaced && (r == 2 || r == 5) ? "\n\n" : "\n";
      }
      return text;
    case TTextFormat::kCsv:
      return "quizzes;solutions\r\n\"" + cells + "\";\"\"\r\n";
    case TTextFormat::kOpenSudoku:
      return "<?xml version=\"1.0\"?>\n<opensudoku>\n  <name>Fuzz</name>\n  <game data=\"" + cells +
             "\" />\n</opensudoku>\n";
    case TTextFormat::kHodoku:
      return ":0000:x:" + cells + ":::\n";
    case TTextFormat::kSs:
    case TTextFormat::kBoxed: {
      const bool boxed = format == TTextFormat::kBoxed;
      const std::string rule = boxed ? "+-------+-------+-------+\n" : "|---+---+---|\n";
      text = boxed ? rule : "*-----------*\n";
      for (int r = 0; r < 9; ++r) {
        std::string line = "|";
        for (int c = 0; c < 9; ++c) {
          line += boxed ? std::string(" ") + row(r)[c] : std::string(1, row(r)[c]);
          if (c % 3 == 2) line += boxed ? " |" : "|";
        }
        text += line + "  \n";
        if (r == 2 || r == 5) text += rule;
      }
      return text + (boxed ? rule : "*-----------*");
    }
  }
  return text;
}

// Every format a collection is read in, auto first.
constexpr TTextFormat kFormats[] = {
    TTextFormat::kAuto, TTextFormat::kLine,       TTextFormat::kRows,   TTextFormat::kSdk,
    TTextFormat::kSs,   TTextFormat::kBoxed,      TTextFormat::kSpaced, TTextFormat::kCommas,
    TTextFormat::kCsv,  TTextFormat::kOpenSudoku, TTextFormat::kHodoku};

void CheckRoundTrip(const std::string& cells) {
  // Written on one line, a puzzle without a given is a separator; only a grid gives one.
  if (cells.find_first_not_of('.') == std::string::npos) return;
  for (const TTextFormat format : kFormats) {
    if (format == TTextFormat::kAuto) continue;
    for (const TTextFormat reading : {TTextFormat::kAuto, format}) {
      const std::string text = Written(cells, format);
      const TEvents events = ReadText(text, reading);
      if (events.size() != 1 || events[0].find(':') == std::string::npos ||
          CellsOf(events[0]) != cells) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TTextFormat format = kFormats[data[0] % std::size(kFormats)];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::stringbuf whole{std::string(bytes)};
  const TEvents streamed = ReadStream(whole, format);
  nonagrid::test::TTrickleBuffer trickle{std::string(bytes)};
  if (ReadStream(trickle, format) != streamed ||
      ReadText(WithLfLineEnds(bytes), format) != streamed) {
    std::abort();
  }
  // One puzzle an input is enough: the next input brings others.
  for (const std::string& event : streamed) {
    if (event.find(':') != std::string::npos && event.size() > 81) {
      CheckRoundTrip(CellsOf(event));
      break;
    }
  }
  return 0;
}
