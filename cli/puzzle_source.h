// The puzzles of nonagrid-solve's inputs, one after another in input order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/prefixed_streambuf.h"
#include "engine/board.h"
#include "puzzle_file/puzzle_reader.h"
#include "puzzle_file/text_format.h"

namespace nonagrid {

// The name under which standard input is given and named in messages.
inline constexpr const char* kStandardInputName = "-";

// A puzzle of the inputs and where it begins.
struct TSourcePuzzle {
  TBoard board;
  // The input's name as messages give it (control characters escaped), shared by all of
  // its puzzles.
  std::shared_ptr<const std::string> file;
  std::int64_t line = 0;  // the line it begins on, from 1; 1 for a grid file
};

// Reads the inputs in turn, each with a TPuzzleReader: in the format its opening tells, or
// the one set with SetFormat. Standard input may be named more than once: each time it is
// read on where the last one stopped.
// Faults are reported through report, one line each without its line end, and the reading
// goes on with the next line or input; NAME has its control characters escaped:
//   "NAME:LINE: not a puzzle (WANTED)"  a line, or a grid from that line on, that could not
//                                  be read, and what was wanted there
//   "NAME:ROW: <Load's message> (DETAIL)"  the window's grid file, refused at that row
//   "NAME: no puzzle"              an input read to its end that held no puzzle
//   "NAME: not a text file"        an input whose opening holds a NUL byte
//   "NAME: JSON is not read (...)" a JSON file, refused as a whole
//   "NAME: input file is output file"  the file standard output goes to, left unread
//   "NAME: cannot open: <reason>"  and "NAME: cannot read: <reason>"
// and one note that is no fault:
//   "NAME: 0 read as an empty cell"  a grid file whose empty cells are 0s
class TPuzzleSource {
 public:
  using TReport = std::function<void(const std::string& message)>;

  // names: the inputs in order, kStandardInputName for standardInput; none means standard
  // input alone.
  TPuzzleSource(std::vector<std::string> names, std::istream& standardInput, TReport report);
  ~TPuzzleSource();
  TPuzzleSource(const TPuzzleSource&) = delete;
  TPuzzleSource& operator=(const TPuzzleSource&) = delete;

  // Every input is read in this format; kAuto, the default, tells each by its content.
  void SetFormat(TTextFormat format) { format_ = format; }

  // The next puzzle; false once every input is read.
  bool Next(TSourcePuzzle& puzzle);
  // True when the current collection has input at hand, so that Next will not wait on a
  // slow pipe or terminal (it may still wait when a line arrives in parts); false when in
  // doubt.
  bool InputAtHand() const;

  // Collection lines reported as not a puzzle.
  std::int64_t LinesSkipped() const { return linesSkipped_; }
  // True once anything was reported: a line or an input could not be read.
  bool HadInputFault() const { return inputFault_; }

  // For showing progress: the bytes of input read so far, and their total when every input
  // is a regular file (an estimate: the sizes are taken when reading starts).
  std::uint64_t BytesRead() const;
  std::optional<std::uint64_t> TotalBytes() const { return totalBytes_; }

 private:
  void OpenInput(const std::string& name);
  bool NextOfInput(TSourcePuzzle& puzzle);
  void FinishInput();
  void ReportFault(const std::string& message);
  void ReportReadError();

  std::vector<std::string> names_;
  std::vector<std::optional<std::uint64_t>> sizes_;  // of the inputs that are regular files
  std::istream& standardInput_;
  TReport report_;

  std::size_t nextInput_ = 0;
  std::shared_ptr<const std::string> currentName_;
  std::unique_ptr<std::ifstream> file_;
  std::unique_ptr<TPrefixedStreambuf> input_;
  TTextFormat format_ = TTextFormat::kAuto;
  std::unique_ptr<TPuzzleReader> reader_;
  std::int64_t puzzlesInInput_ = 0;
  std::string standardInputLeft_;  // read from standard input beyond the grid file it held

  std::int64_t linesSkipped_ = 0;
  bool inputFault_ = false;
  std::uint64_t finishedBytes_ = 0;
  std::optional<std::uint64_t> totalBytes_;
};

}  // namespace nonagrid
