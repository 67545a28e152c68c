/*
 * Decides what one line of a grid is, without remembering earlier lines. ReadGridLine picks the
 * reader for the format's row style, which splits the line and returns a row when it finds nine
 * cells laid out in that style. Lines that fail this mostly go to NotARow, which tells frames,
 * damaged rows and unrelated text apart, so that the grammar above can report damage yet ignore
 * titles.
 */
#include "puzzle_file/grid_line.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "puzzle_file/line_puzzle.h"
#include "puzzle_file/text_shape.h"

namespace nonagrid {
namespace {

using TParts = std::vector<std::string_view>;

// The loop runs one step past the last character to close the final part. With keepEmpty "1,,2"
// gives "1", "" and "2"; without it a run of separators counts as one. The parts are views into
// text and must not outlive it.
TParts Split(std::string_view text, bool (*isSeparator)(char), bool keepEmpty) {
  TParts parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i])) {
      if (keepEmpty || i > start) parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

TGridLine Kind(TGridLineKind kind) {
  TGridLine line;
  line.kind = kind;
  return line;
}

// A row has at most this many characters however it is written (| 1 2 3 | ... |, 0, 0, ...);
// a line of cells and no word up to this long that is no row is a row gone wrong.
constexpr std::size_t kLongestRowLike = 30;
// Fewer cells than this without a word are a number or a date, not a row.
constexpr std::ptrdiff_t kFewestRowLikeCells = 5;

// Frame characters alone are a frame, and so are dashes in any place but a row's.
TGridLine NotARow(std::string_view text, bool rowShaped) {
  if (!HasPlainCell(text) && AllOf(text, IsFrameCharacter)) return Kind(TGridLineKind::kSeparator);
  const std::ptrdiff_t cells = std::count_if(text.begin(), text.end(), IsCellMark);
  if (text.size() > kLongestRowLike && !HasWord(text) &&
      cells >= static_cast<std::ptrdiff_t>(kShortestDamagedField)) {
    return Kind(TGridLineKind::kStray);
  }
  // rowShaped means the reader already recognized its own layout. Without that, the line needs
  // enough cell marks: 12:34 has four, fewer than five, and is not taken for a damaged row.
  const bool rowLike =
      text.size() <= kLongestRowLike && !HasWord(text) && cells >= kFewestRowLikeCells;
  return Kind(rowShaped || rowLike ? TGridLineKind::kBadRow : TGridLineKind::kOther);
}

TGridLine Row(const std::string& cells) {
  TGridLine line = Kind(TGridLineKind::kRow);
  // cells must hold at least nine characters, which each caller checks first. The various marks
  // for an empty cell all become '.'.
  for (std::size_t i = 0; i < line.cells.size(); ++i) line.cells[i] = CellOfMark(cells[i]);
  return line;
}

TGridLine ReadPlain(std::string_view text) {
  if (!AllOf(text, IsCellMark)) return NotARow(text, false);
  if (text.size() == 9) return Row(std::string(text));
  // Nothing but cell marks, only not nine of them: passing true makes eight digits a bad row
  // instead of unrelated text.
  return NotARow(text, true);
}

bool IsBar(char ch) { return ch == '|'; }
bool IsSpace(char ch) { return ch == ' ' || ch == '\t'; }
bool IsSpaceOrBar(char ch) { return IsSpace(ch) || IsBar(ch); }
bool IsComma(char ch) { return ch == ',' || ch == ';'; }

// Nine runs of digits 1-9, some of several, between spaces and bars.
bool IsCandidates(std::string_view text) {
  const TParts runs = Split(text, IsSpaceOrBar, false);
  bool several = false;
  for (const std::string_view run : runs) {
    if (!AllOf(run, IsGivenDigit)) return false;
    several = several || run.size() > 1;
  }
  // One longer run is required, since nine single digits between spaces could be an ordinary row
  // of solved cells.
  return runs.size() == 9 && several;
}

TGridLine ReadGroups(std::string_view text) {
  // Cannot catch a proper row: |123|456|789| splits into three runs, not nine.
  if (IsCandidates(text)) return Kind(TGridLineKind::kCandidates);
  const TParts groups = Split(text, IsBar, false);
  std::string cells;
  // Without a bar the line does not have this style's layout, even if it holds only cell marks.
  bool allCells = text.find('|') != std::string_view::npos;
  bool threes = groups.size() == 3;
  for (const std::string_view group : groups) {
    allCells = allCells && AllOf(group, IsCellMark);
    threes = threes && group.size() == 3;
    cells += group;
  }
  if (allCells && threes) return Row(cells);
  return NotARow(text, allCells && HasPlainCell(text));
}

TGridLine ReadSpaced(std::string_view text) {
  const TParts tokens = Split(text, IsSpaceOrBar, false);
  std::string cells;
  bool allCells = true;
  for (const std::string_view token : tokens) {
    allCells = allCells && AllOf(token, IsCellMark);
    // Only tokens of one character add a cell, so cells run together show up as a shortfall: 12 3
    // 4 5 6 7 8 9 1 has nine tokens but eight cells and is no row.
    if (token.size() == 1) cells += token;
  }
  if (allCells && tokens.size() == 9 && cells.size() == 9) return Row(cells);
  if (allCells && cells.size() == tokens.size() && !HasPlainCell(text)) {
    return Kind(TGridLineKind::kSeparator);
  }
  return NotARow(text, allCells && tokens.size() > 1);
}

TGridLine ReadCommas(std::string_view text) {
  // Empty fields are kept because each is an empty cell: in 0,0,3,,2 the fourth field becomes '.'.
  // A comma after the ninth cell therefore makes a tenth field, and the line is no row.
  const TParts fields = Split(text, IsComma, true);
  std::string cells;
  bool allCells = fields.size() > 1;
  for (const std::string_view field : fields) {
    const std::string_view cell = Trimmed(field);
    allCells = allCells && AllOf(cell, IsCellMark);
    cells += cell.empty() ? '.' : cell.front();
    allCells = allCells && cell.size() <= 1;
  }
  if (allCells && fields.size() == 9) return Row(cells);
  return NotARow(text, fields.size() > 1 && AllOf(text, [](char ch) {
                         return IsCellMark(ch) || IsComma(ch) || IsSpace(ch);
                       }));
}

}  // namespace

TGridLine ReadGridLine(TGridRowStyle style, std::string_view text) {
  switch (style) {
    case TGridRowStyle::kPlain:
      return ReadPlain(text);
    case TGridRowStyle::kGroups:
      return ReadGroups(text);
    case TGridRowStyle::kSpaced:
      return ReadSpaced(text);
    case TGridRowStyle::kCommas:
      return ReadCommas(text);
  }
  return Kind(TGridLineKind::kOther);
}

}  // namespace nonagrid
