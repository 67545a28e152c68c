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
#include "puzzle_file/collection_line_reader.h"
#include "puzzle_file/text_format.h"
#include "puzzle_file/text_puzzle_reader.h"

namespace nonagrid {

// The name under which standard input is given and named in messages.
inline constexpr const char* kStandardInputName = "-";

// Reads the inputs in turn. An input whose first line is 9 spaces or digits is a grid file
// and gives one puzzle (read with ReadPuzzleStream, by the grid file's own rules); any other
// input is a collection in one of the text formats TTextPuzzleReader knows, each line ended
// by LF, CR LF or CR. A format set with SetFormat decides instead. Standard input may be
// named more than once: each time it is read on where the last one stopped.
// Faults are reported through report, one line each without its line end, and the reading
// goes on with the next line or input; NAME has its control characters escaped:
//   "NAME:LINE: not a puzzle"      a collection line, or a grid from that line on, that
//                                  could not be read
//   "NAME: no puzzle"              a collection read to its end that held no puzzle
//   "NAME: not a text file"        an input whose first 4 KB at hand hold a NUL byte
//   "NAME: <message>"              a grid file the reader refused
//   "NAME: input file is output file"  the file standard output goes to, left unread
//   "NAME: cannot open: <reason>"  and "NAME: cannot read: <reason>"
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
  bool Next(TBoard& board);
  // Where the puzzle Next gave last begins: its input's name, as in messages, and the line
  // of its first row (1 for a grid file).
  const std::string& PuzzleName() const { return currentName_; }
  std::int64_t PuzzleLine() const { return puzzleLine_; }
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
  bool OpenInput(const std::string& name, TBoard& board);
  bool ReadGridFile(TBoard& board);
  bool IsGridFile(const std::string& start) const;
  bool OpenCollection();
  bool NextCollectionPuzzle(TBoard& board);
  bool TakeCollectionPuzzle(TBoard& board);
  void FinishInput();
  void ReportFault(const std::string& message);
  void ReportReadError();

  std::vector<std::string> names_;
  std::vector<std::optional<std::uint64_t>> sizes_;  // of the inputs that are regular files
  std::istream& standardInput_;
  TReport report_;

  std::size_t nextInput_ = 0;
  std::string currentName_;
  std::unique_ptr<std::ifstream> file_;
  std::unique_ptr<TPrefixedStreambuf> input_;
  std::unique_ptr<TCollectionLineReader> collection_;
  TTextFormat format_ = TTextFormat::kAuto;
  std::unique_ptr<TTextPuzzleReader> puzzles_;
  std::int64_t lineNumber_ = 0;
  std::int64_t puzzleLine_ = 0;
  std::int64_t puzzlesInInput_ = 0;
  std::string standardInputLeft_;  // read from standard input beyond the grid file it held

  std::int64_t linesSkipped_ = 0;
  bool inputFault_ = false;
  std::uint64_t finishedBytes_ = 0;
  std::optional<std::uint64_t> totalBytes_;
};

}  // namespace nonagrid
