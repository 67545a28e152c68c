#include "puzzle_file/line_puzzle.h"

#include <algorithm>
#include <optional>

#include "puzzle_file/puzzle_format.h"
#include "puzzle_file/text_shape.h"

namespace nonagrid {
namespace {

// Built as a variable, not returned as "{}": clang 14 fails to compile the latter here.
TLinePuzzle NoPuzzle() {
  TLinePuzzle none;
  return none;
}

TLinePuzzle Damaged(std::string wanted) {
  TLinePuzzle read;
  read.kind = TLinePuzzleKind::kDamaged;
  read.wanted = std::move(wanted);
  return read;
}

// cells: 81 characters row by row, each a cell mark or, where spaces stand for empty cells,
// a space.
TLinePuzzle Puzzle(std::string_view cells) {
  TLinePuzzle read;
  read.kind = TLinePuzzleKind::kPuzzle;
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    read.cells[i] = cells[i] == ' ' ? '.' : CellOfMark(cells[i]);
  }
  return read;
}

// Nine marks a cell, one for each of 1-9: the digits given are the cell's candidates.
TLinePuzzle Candidates(std::string_view cells) {
  TLinePuzzle read;
  read.kind = TLinePuzzleKind::kCandidates;
  auto texts = std::make_shared<TCellTexts>();
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    std::string text;
    for (std::size_t d = 0; d < 9; ++d) {
      const char mark = cells[i * 9 + d];
      if (IsGivenDigit(mark)) text.push_back(mark);
    }
    (*texts)[i % 9][i / 9] = text;
  }
  read.candidates = std::move(texts);
  return read;
}

std::size_t LeadingCells(std::string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsCellMark) -
                                  text.begin());
}

std::string CellCountWanted(std::size_t cells) {
  return "a puzzle has 81 cells, this " + std::to_string(cells);
}

// A run of cells standing alone: a puzzle, candidates, or one gone wrong.
TLinePuzzle CellRun(std::string_view run) {
  if (run.size() == kPuzzleCells) return Puzzle(run);
  if (run.size() == kCandidateCells) return Candidates(run);
  if (run.size() >= kShortestDamagedField) return Damaged(CellCountWanted(run.size()));
  return NoPuzzle();
}

// Spaces for empty cells, as the window's grid written on one line: the first 81 characters
// are cells or spaces, at least one a space, and a field ends after them, or the puzzle's
// solution follows at once.
bool SpacesForEmptyCells(std::string_view raw) {
  if (raw.size() < kPuzzleCells) return false;
  const std::string_view cells = raw.substr(0, kPuzzleCells);
  const std::string_view rest = raw.substr(kPuzzleCells);
  const bool fieldEnds = rest.empty() || IsBlankCharacter(rest[0]) || rest[0] == ',' ||
                         rest[0] == ';' || LeadingCells(rest) == kPuzzleCells;
  return fieldEnds && cells.find(' ') != std::string_view::npos && HasPlainCell(cells) &&
         AllOf(cells, [](char ch) { return ch == ' ' || IsCellMark(ch); });
}

bool IsFieldSeparator(char ch) { return ch == ',' || ch == ';' || ch == '\t'; }

TLinePuzzle FirstPuzzleField(std::string_view text) {
  const bool fields = std::any_of(text.begin(), text.end(), IsFieldSeparator);
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && !(fields ? IsFieldSeparator(text[end]) : text[end] == ' ')) ++end;
    std::string_view field = Trimmed(text.substr(0, end));
    const bool quoted = field.size() >= 2 && (field.front() == '"' || field.front() == '\'') &&
                        field.back() == field.front();
    if (quoted) field = Trimmed(field.substr(1, field.size() - 2));
    if (!field.empty() && AllOf(field, IsCellMark)) {
      TLinePuzzle read = CellRun(field);
      if (read.kind != TLinePuzzleKind::kNone) {
        read.fields = fields || quoted;
        return read;
      }
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return NoPuzzle();
}

// The third field of :type:candidates:cells:..., or none when text is no library line.
std::optional<std::string_view> LibraryCellsField(std::string_view text) {
  if (text.empty() || text.front() != ':') return std::nullopt;
  std::size_t start = 0;
  for (int field = 0; field < 3; ++field) {
    start = text.find(':', start);
    if (start == std::string_view::npos) return std::nullopt;
    ++start;
  }
  return text.substr(start, text.find(':', start) - start);
}

// The cells of a library line with every digit placed while solving ("+d") left empty; none
// when a character is no cell.
std::optional<std::string> PuzzleAsSet(std::string_view value) {
  std::string cells;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '+' && i + 1 < value.size() && IsGivenDigit(value[i + 1])) {
      cells.push_back('.');
      ++i;
    } else if (IsCellMark(value[i])) {
      cells.push_back(value[i]);
    } else {
      return std::nullopt;
    }
  }
  return cells;
}

TLinePuzzle LibraryPuzzle(std::string_view value) {
  const std::optional<std::string> cells = PuzzleAsSet(value);
  if (!cells) return Damaged("a library line's puzzle is 81 cells");
  if (cells->size() != kPuzzleCells) return Damaged(CellCountWanted(cells->size()));
  return Puzzle(*cells);
}

}  // namespace

TLinePuzzle ReadPlainLine(std::string_view raw) {
  const std::string_view text = Trimmed(raw);
  const std::size_t leading = LeadingCells(text);
  if (leading >= kPuzzleCells) return CellRun(text.substr(0, leading));
  if (SpacesForEmptyCells(raw)) return Puzzle(raw.substr(0, kPuzzleCells));
  if (leading == text.size() && HasPlainCell(text)) return Damaged(CellCountWanted(leading));
  return FirstPuzzleField(text);
}

TLinePuzzle ReadLibraryLine(std::string_view text) {
  TLinePuzzle read;
  const std::optional<std::string_view> value = LibraryCellsField(text);
  if (value) read = LibraryPuzzle(*value);
  return read;
}

void ReadGameData(std::string_view text, const std::function<void(const TLinePuzzle&)>& take) {
  constexpr std::string_view kData = "data=";
  for (std::size_t at = text.find(kData); at != std::string_view::npos;
       at = text.find(kData, at + 1)) {
    const std::size_t start = at + kData.size() + 1;
    const char quote = start <= text.size() ? text[start - 1] : '\0';
    const std::size_t end = text.find(quote, start);
    if ((quote != '"' && quote != '\'') || end == std::string_view::npos) {
      take(Damaged("a game's data is 81 cells between quotes"));
      continue;
    }
    const std::string_view value = text.substr(start, end - start);
    if (value.size() == kPuzzleCells && AllOf(value, IsCellMark)) {
      take(Puzzle(value));
    } else {
      take(Damaged(AllOf(value, IsCellMark) ? CellCountWanted(value.size())
                                            : "a game's data is 81 cells"));
    }
  }
}

}  // namespace nonagrid
