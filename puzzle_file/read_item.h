// What reading an input gives, one at a time in input order: a puzzle, or a fault or note
// about a line or the input as a whole.
#pragma once

#include <cstdint>
#include <string>

#include "engine/cell_texts.h"
#include "puzzle_file/file_error.h"

namespace nonagrid {

enum class TReadKind : std::uint8_t {
  kPuzzle,
  kFault,  // the lines from line on could not be read as a puzzle, or the input not at all
  kNote,   // no fault, but worth telling: how a cell was read
};

struct TReadItem {
  TReadKind kind = TReadKind::kPuzzle;
  std::int64_t line = 0;  // the puzzle's first line, or the faulty one; 0: the whole input
  // kPuzzle: the window's cell texts, " " an empty cell; a cell of several digits lists its
  // candidates (a puzzle of candidates).
  TCellTexts texts;
  bool candidates = false;  // kPuzzle: read from a list of candidates for every cell
  // kFault, kNote: what is wrong and what was wanted, as "not a puzzle (a row has 9 cells)".
  std::string message;
  // kFault of the window's grid file: Load's fault, whose message begins message.
  TFileError fileError = TFileError::kNone;
};

inline constexpr const char* kNotAPuzzle = "not a puzzle";

}  // namespace nonagrid
