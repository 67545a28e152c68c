// What reading an input gives, one at a time in input order: a puzzle, or a fault or note
// about a line or the input as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/cell_texts.h"
#include "puzzle_file/file_error.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {

enum class TReadKind : std::uint8_t {
  kPuzzle,
  kFault,  // the lines from line on could not be read as a puzzle, or the input not at all
  kNote,   // no fault, but worth telling: how a cell was read
};

struct TReadItem {
  TReadKind kind = TReadKind::kPuzzle;
  std::int64_t line = 0;  // the puzzle's first line, or the faulty one; 0: the whole input
  // kPuzzle: the cells row by row, '1'-'9' a given, '.' an empty cell; unless candidates
  // holds the puzzle: every cell's candidates as its text, read from a line of candidates.
  std::array<char, kPuzzleCells> cells{};
  std::shared_ptr<const TCellTexts> candidates;
  // kFault, kNote: what is wrong and what was wanted, as "not a puzzle (a row has 9 cells)".
  std::string message;
  // kFault of the window's grid file: Load's fault, whose message begins message.
  TFileError fileError = TFileError::kNone;

  // kPuzzle: the window's cell texts, " " an empty cell, or the candidates.
  TCellTexts Texts() const {
    if (candidates) return *candidates;
    TCellTexts texts;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      texts[i % 9][i / 9].assign(1, cells[i] == '.' ? ' ' : cells[i]);
    }
    return texts;
  }
};

inline constexpr const char* kNotAPuzzle = "not a puzzle";

// Adds to out a fault at line: not a puzzle, and what was wanted ("a row has 9 cells").
inline void AddNotAPuzzle(std::deque<TReadItem>& out, std::int64_t line, std::string_view wanted) {
  TReadItem& fault = out.emplace_back();
  fault.kind = TReadKind::kFault;
  fault.line = line;
  fault.message = std::string(kNotAPuzzle) + " (" + std::string(wanted) + ")";
}

}  // namespace nonagrid
