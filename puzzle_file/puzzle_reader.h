// The one road by which every input is read: bytes in, puzzles and faults out, each with its
// line.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "puzzle_file/read_item.h"
#include "puzzle_file/text_format.h"
#include "puzzle_file/text_line_reader.h"

namespace nonagrid {

class TGridGrammar;
class TLineGrammar;

// Reads one input in one format, told once from its opening (kAuto) or named, by that
// format's grammar (docs/formats.md). The window's grid file is read as Load reads it, its
// faults given with Load's message and the row; every other format's faults as
// "not a puzzle (what was wanted)" at their line. A byte order mark at the start is skipped;
// a 0 is an empty cell in every format. Streamed: memory stays bounded whatever the input.
class TPuzzleReader {
 public:
  // source must outlive the reader; a read error of source ends the input (see Failed).
  TPuzzleReader(std::streambuf& source, TTextFormat format);
  ~TPuzzleReader();
  TPuzzleReader(const TPuzzleReader&) = delete;
  TPuzzleReader& operator=(const TPuzzleReader&) = delete;

  // The next puzzle, fault or note; false at the end of the input.
  bool Next(TReadItem& item);

  // The format the input is read in, once told; kAuto before.
  TTextFormat Format() const { return told_; }
  bool Failed() const { return lines_.Failed(); }
  std::uint64_t BytesRead() const { return lines_.BytesRead(); }
  // True when the source has bytes at hand, so that Next will not wait; false when in doubt.
  bool InputAtHand() const { return lines_.InputAtHand(); }

 private:
  struct THeldLine {
    std::string text;
    bool tooLong = false;
    std::int64_t number = 0;  // of the line, or of the last of a run of blank lines
  };

  bool Hold();
  void Open();
  bool OpensWindowFile();
  bool NothingButBlankThenNoRow();
  void TellFormat();
  std::optional<TTextFormat> FormatOfLine(const std::string& line);
  void StartGrammar(TTextFormat format);
  void ReadWindowFile();
  void Feed(std::string_view text, bool tooLong, std::int64_t number);
  void Give(TReadKind kind, std::int64_t line, std::string message);

  TTextLineReader lines_;
  TTextFormat named_;
  TTextFormat told_ = TTextFormat::kAuto;
  std::deque<THeldLine> held_;  // read while telling the format, not yet fed
  std::uint64_t heldBytes_ = 0;
  std::int64_t number_ = 0;
  bool opened_ = false;
  bool ended_ = false;
  bool sdkHeader_ = false;  // the opening held a .sdk header line (#A, #D, ...)
  std::unique_ptr<TGridGrammar> grid_;
  std::unique_ptr<TLineGrammar> line_;
  std::deque<TReadItem> out_;
};

}  // namespace nonagrid
