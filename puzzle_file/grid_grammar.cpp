/*
 * Builds whole grids out of single lines. Take deals with blank lines, comments and sections and
 * has ReadGridLine classify the rest; rows then gather in rows_ until EndBlock finds their block
 * to be a grid, a band or a fault, and Complete appends a finished puzzle to out_. In rows_ the
 * first bandRows_ entries belong to finished bands and the next blockRows_ to the block under way.
 * Lines must come in order, and Finish must follow the last one, or a grid still held is lost.
 */
#include "puzzle_file/grid_grammar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "puzzle_file/text_line_reader.h"
#include "puzzle_file/text_shape.h"

namespace nonagrid {
namespace {

TGridRowStyle StyleOf(TTextFormat format) {
  switch (format) {
    case TTextFormat::kSs:
      return TGridRowStyle::kGroups;
    case TTextFormat::kBoxed:
    case TTextFormat::kSpaced:
      return TGridRowStyle::kSpaced;
    case TTextFormat::kCommas:
      return TGridRowStyle::kCommas;
    default:
      return TGridRowStyle::kPlain;
  }
}

// True when after keeps every given of before and fills in more: the same puzzle on its way
// to a solution.
bool FillsIn(const std::array<char, kPuzzleCells>& before,
             const std::array<char, kPuzzleCells>& after) {
  bool more = false;
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    if (before[i] != '.' && after[i] != before[i]) return false;
    more = more || after[i] != before[i];
  }
  // An identical grid fills in nothing, so a puzzle that is repeated is not mistaken for its own
  // progress.
  return more;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

constexpr const char* kNineRows = "a grid has 9 rows in 3 bands of 3";
constexpr const char* kNineCells = "a row has 9 cells";

}  // namespace

TGridGrammar::TGridGrammar(TTextFormat format, std::deque<TReadItem>& out)
    : format_(format), style_(StyleOf(format)), out_(out) {}

void TGridGrammar::Take(std::string_view raw, std::int64_t number) {
  const std::string_view text = Trimmed(raw);
  // Bracketed lines still get through while skipping, because one of them may be the [Puzzle] that
  // ends it.
  if (skippingSection_ && !text.empty() && text.front() != '#' &&
      !(text.front() == '[' && text.back() == ']')) {
    return;
  }
  if (text.empty()) {
    EndBlock(false);
    return;
  }
  if (text.front() == '#' || Section(text)) {
    // This must come before afterGrid_ is cleared: it can complete the grid still held, and
    // Complete sets afterGrid_ again.
    GridBreak();
    afterGrid_ = false;
    return;
  }
  TakeGridLine(ReadGridLine(style_, text), number);
}

// A .sdk section: [Puzzle] holds the puzzle, the solver's sections after it are skipped.
bool TGridGrammar::Section(std::string_view text) {
  if (style_ != TGridRowStyle::kPlain || text.size() < 2 || text.front() != '[' ||
      text.back() != ']') {
    return false;
  }
  const std::string_view name = text.substr(1, text.size() - 2);
  constexpr std::array<std::string_view, 4> kSkipped = {"State", "PencilMarks", "Colours",
                                                        "Colors"};
  const bool skipped = std::any_of(kSkipped.begin(), kSkipped.end(), [&](std::string_view known) {
    return EqualsIgnoringCase(name, known);
  });
  if (!skipped && !EqualsIgnoringCase(name, "Puzzle")) return false;
  skippingSection_ = skipped;
  return true;
}

void TGridGrammar::TakeGridLine(const TGridLine& read, std::int64_t number) {
  TRow row;
  row.line = number;
  switch (read.kind) {
    case TGridLineKind::kRow:
      row.cells = read.cells;
      TakeRow(row);
      return;
    case TGridLineKind::kBadRow:
      row.bad = true;
      TakeRow(row);
      return;
    case TGridLineKind::kSeparator:
      EndBlock(false);
      return;
    case TGridLineKind::kStray:
      // The grid under way is settled first, so its puzzle or fault stands in out_ before the
      // fault of this later line.
      GridBreak();
      Fault(number, kNineCells);
      return;
    case TGridLineKind::kCandidates:
      // Simple Sudoku writes the candidates after the puzzle; elsewhere such a row is one
      // gone wrong.
      if (format_ == TTextFormat::kSs) {
        GridBreak();
      } else {
        row.bad = true;
        TakeRow(row);
      }
      return;
    case TGridLineKind::kOther:
      GridBreak();
      // After a title the next grid counts as a puzzle of its own, even if it solves the last one.
      afterGrid_ = false;
      return;
  }
}

void TGridGrammar::TakeTooLong(std::int64_t number) {
  GridBreak();
  Fault(number, TTextLineReader::TooLongWanted());
}

void TGridGrammar::Finish() { GridBreak(); }

void TGridGrammar::TakeRow(const TRow& row) {
  // Example: a band of 3 rows is followed by 7 without a break. At the seventh, 3 + 6 is already
  // 9, so the band is faulted and the six rows move to the front; if the block ends at nine rows,
  // it is still read as a grid.
  if (bandRows_ > 0 && bandRows_ + blockRows_ == kPuzzleRows) {
    // A band ran long: the grid went wrong, and the block may yet be a grid of its own.
    Fault(rows_[0].line, kNineRows);
    std::copy_n(rows_.begin() + bandRows_, blockRows_, rows_.begin());
    bandRows_ = bands_ = 0;
    blockTainted_ = true;
  }
  // The index stays below 18: bands and block together never pass nine rows here, and a block
  // without bands is cut down by nine when it reaches eighteen.
  rows_[bandRows_ + blockRows_++] = row;
  if (bandRows_ == 0 &&
      (blockRows_ == 2 * kPuzzleRows || (runOfGrids_ && blockRows_ == kPuzzleRows))) {
    runOfGrids_ = true;
    owedBlocks_ = 0;
    CompleteFirstNine();
  }
}

void TGridGrammar::CompleteFirstNine() {
  Complete(rows_.data());
  blockRows_ -= kPuzzleRows;
  std::copy_n(rows_.begin() + kPuzzleRows, blockRows_, rows_.begin());
}

// A blank line, a separator or, when gridBreak, anything else ends the block of rows.
void TGridGrammar::EndBlock(bool gridBreak) {
  const int n = blockRows_;
  // Both flags describe only the block that ends here, so they are reset before any of the returns
  // below.
  const bool run = std::exchange(runOfGrids_, false);
  const bool tainted = std::exchange(blockTainted_, false);
  if (n == 0) return;
  if (bandRows_ == 0 && n == kPuzzleRows) {
    owedBlocks_ = 0;
    CompleteFirstNine();
    return;
  }
  blockRows_ = 0;
  // TakeRow has already given the fault for this block; another would report the same damage
  // twice.
  if (tainted) return;
  if (run) {
    Fault(rows_[0].line, kNineRows);
    return;
  }
  // A short block after a damaged banded grid is taken for one of its remaining bands and dropped
  // without a second fault.
  if (owedBlocks_ > 0 && bandRows_ == 0 && n < kPuzzleRows) {
    --owedBlocks_;
    return;
  }
  const int total = bandRows_ + n;
  // Six rows are two bands with no break between them, so 3 + 6 and 6 + 3 make a grid as well as 3
  // + 3 + 3.
  const bool band = n == 3 || n == 6;
  if (band && total == kPuzzleRows) {
    bandRows_ = bands_ = 0;
    Complete(rows_.data());
    return;
  }
  if (band && total < kPuzzleRows && !gridBreak) {
    bandRows_ = total;
    ++bands_;
    return;
  }
  // A block without bands can be up to 17 rows long; only the first nine are searched for a bad
  // row to name.
  const auto end = rows_.begin() + std::min(total, kPuzzleRows);
  const auto bad = std::find_if(rows_.begin(), end, [](const TRow& row) { return row.bad; });
  // Estimates how many bands the block stood for, allowing for a lost or an extra row: up to 4
  // rows count as one, 5 or 6 as two, more as three.
  const int blocks = n >= 7 ? 3 : n >= 5 ? 2 : 1;
  Damaged(bad != end ? bad->line : rows_[bandRows_].line, bands_ + blocks, gridBreak);
}

// The grid under way went wrong: a fault at line, and the blocks still owed to it, of the
// three a banded grid has, are passed over.
void TGridGrammar::Damaged(std::int64_t line, int blocksSeen, bool gridBreak) {
  Fault(line, kNineRows);
  bandRows_ = bands_ = 0;
  // Example: a first band of 4 rows counts as one block, so 3 - 1 = 2 more are passed over. After
  // a grid break nothing that follows can belong to the damaged grid.
  owedBlocks_ = gridBreak ? 0 : std::max(0, 3 - blocksSeen);
}

void TGridGrammar::GridBreak() {
  // Goes first because the block ending here may be the last band its grid needs; bands still left
  // afterwards can no longer be completed.
  EndBlock(true);
  if (bandRows_ > 0) {
    Fault(rows_[0].line, kNineRows);
    bandRows_ = bands_ = 0;
  }
  owedBlocks_ = 0;
}

void TGridGrammar::Complete(const TRow* rows) {
  const TRow* const end = rows + kPuzzleRows;
  // Bad rows were counted like good ones to keep the grid's size right; here a single one turns
  // the whole grid into one fault.
  const TRow* const bad = std::find_if(rows, end, [](const TRow& row) { return row.bad; });
  if (bad != end) {
    Fault(bad->line, kNineCells);
    return;
  }
  std::array<char, kPuzzleCells> cells{};
  for (int r = 0; r < kPuzzleRows; ++r) {
    std::copy(rows[r].cells.begin(), rows[r].cells.end(), cells.begin() + r * kPuzzleColumns);
  }
  const bool complete = std::find(cells.begin(), cells.end(), '.') == cells.end();
  // Simple Sudoku's progress grids are dropped even when partly filled, other formats' only when
  // no cell is empty. lastGrid_ keeps the puzzle itself, so a later grid is still compared with
  // the original givens.
  if (afterGrid_ && FillsIn(lastGrid_, cells) && (complete || format_ == TTextFormat::kSs)) {
    return;
  }
  TReadItem& puzzle = out_.emplace_back();
  puzzle.line = rows[0].line;
  puzzle.cells = cells;
  afterGrid_ = true;
  lastGrid_ = cells;
}

void TGridGrammar::Fault(std::int64_t line, std::string_view wanted) {
  // With a fault in between, a complete grid that follows is kept rather than dropped as the last
  // puzzle's solution.
  afterGrid_ = false;
  AddNotAPuzzle(out_, line, wanted);
}

}  // namespace nonagrid
