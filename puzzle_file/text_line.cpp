#include "puzzle_file/text_line.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "puzzle_file/collection_line.h"
#include "puzzle_file/puzzle_format.h"

namespace nonagrid {
namespace {

// A line with fewer cells than a puzzle but at least this long a run of them is a one-line
// puzzle cut short; shorter runs are rows gone wrong.
constexpr std::size_t kShortestCutPuzzle = 31;
constexpr std::size_t kLongestRowLike = kShortestCutPuzzle - 1;
// A line of 81 characters or more with at least this many cells among its first 81 is a
// puzzle with bad characters, not text.
constexpr std::size_t kMostlyCells = 72;
// A row of fewer cells than this is more likely a number or a date.
constexpr std::size_t kFewestRowLikeCells = 3;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsCell(char ch) { return CellOfMark(ch) != '\0'; }
bool IsSeparator(char ch) { return IsBlank(ch) || ch == '|' || ch == ',' || ch == ';'; }
bool IsLetter(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; }

std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedEnd(text);
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool HasWord(std::string_view text) {
  return std::adjacent_find(text.begin(), text.end(), [](char a, char b) {
           return IsLetter(a) && IsLetter(b);
         }) != text.end();
}

TTextLine Shaped(TLineShape shape) {
  TTextLine read;
  read.shape = shape;
  return read;
}

// A whole puzzle of read.cells, or a separator when none of its cells is given.
TTextLine& Puzzle(TTextLine& read, TLineForm form) {
  const bool given =
      std::any_of(read.cells.begin(), read.cells.end(), [](char c) { return c != '.'; });
  read.shape = given ? TLineShape::kPuzzle : TLineShape::kFrame;
  read.form = form;
  return read;
}

// Reads exactly 81 cells, all of text, into read; false when text is anything else.
bool ReadCells(std::string_view text, TTextLine& read) {
  if (text.size() != kPuzzleCells) {
    return false;
  }
  for (std::size_t i = 0; i < kPuzzleCells; ++i) {
    read.cells[i] = CellOfMark(text[i]);
    if (read.cells[i] == '\0') {
      return false;
    }
  }
  return true;
}

// Frame characters alone, or one character other than a digit 1-9 or a letter repeated: a
// frame or separator at any length. A run of '.' or '0' no longer than a row could be a
// row gone wrong.
bool IsFrame(std::string_view text) {
  if (text.find_first_not_of("-+=*|_~ \t") == std::string_view::npos) {
    return true;
  }
  const char first = text.front();
  const bool repeated = std::all_of(text.begin(), text.end(), [&](char ch) { return ch == first; });
  const bool rowLength = IsCell(first) && text.size() <= kLongestRowLike;
  return repeated && text.size() > 1 && !rowLength && !IsLetter(first) &&
         (first < '1' || first > '9');
}

// The window's own row: nine spaces or digits, a space an empty cell. raw keeps its
// trailing spaces.
bool ReadWindowRow(std::string_view raw, TTextLine& read) {
  if (raw.size() != static_cast<std::size_t>(kPuzzleColumns) ||
      !std::all_of(raw.begin(), raw.end(), IsCellCharacter) ||
      raw.find(' ') == std::string_view::npos) {
    return false;
  }
  for (int c = 0; c < kPuzzleColumns; ++c) {
    read.cells[c] = raw[c] == ' ' ? '.' : CellOfMark(raw[c]);
  }
  read.shape = TLineShape::kRow;
  read.form = TLineForm::kWindowRow;
  return true;
}

// The first 81 characters are cells; the rest of the line, often a rating, is not looked at.
bool ReadPlainPuzzle(std::string_view text, TTextLine& read) {
  if (text.size() < kPuzzleCells || !ReadCells(text.substr(0, kPuzzleCells), read)) {
    return false;
  }
  Puzzle(read, TLineForm::kLine);
  return true;
}

// Cells in runs between separators (bars, spaces, tabs, commas, semicolons): nine of them a
// row, 81 a puzzle. Nine runs of digits 1-9, some of several, are a row of candidates.
bool ReadSeparatedCells(std::string_view text, TTextLine& read) {
  std::size_t cells = 0;
  std::size_t runs = 0;
  bool allCells = true;
  bool allCandidates = true;
  bool severalCandidates = false;
  std::size_t run = 0;
  const auto endRun = [&] {
    if (run > 0) {
      ++runs;
      severalCandidates = severalCandidates || run > 1;
      run = 0;
    }
  };
  for (const char ch : text) {
    if (IsSeparator(ch)) {
      endRun();
      continue;
    }
    ++run;
    allCandidates = allCandidates && ch >= '1' && ch <= '9';
    const char cell = CellOfMark(ch);
    allCells = allCells && cell != '\0';
    if (allCells && cells < kPuzzleCells) {
      read.cells[cells] = cell;
    }
    ++cells;
  }
  endRun();
  if (allCells && cells == static_cast<std::size_t>(kPuzzleColumns)) {
    read.shape = TLineShape::kRow;
    if (text.find_first_of(",;") != std::string_view::npos) {
      read.form = TLineForm::kCommaRow;
    } else {
      read.form = runs == 1 && text.size() == cells ? TLineForm::kPlainRow : TLineForm::kFramedRow;
    }
    return true;
  }
  if (allCells && cells == kPuzzleCells) {
    const bool commas = text.find_first_of(",;") != std::string_view::npos;
    Puzzle(read, commas ? TLineForm::kCsv : TLineForm::kLine);
    return true;
  }
  if (allCandidates && severalCandidates && runs == static_cast<std::size_t>(kPuzzleColumns) &&
      text.find_first_of(",;") == std::string_view::npos) {
    read.shape = TLineShape::kCandidates;
    return true;
  }
  return false;
}

// Whether text, a puzzle field gone wrong, is long enough to be reported.
bool LooksLikeCells(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsCell)) >=
         kShortestCutPuzzle;
}

// A field of a CSV line, the first that holds 81 cells: quotes and spaces around it are
// not part of it. Fields are parted by commas, semicolons or tabs, or by spaces when the
// puzzle follows a number or a name ("0000183b305c 0507030600...").
bool ReadCsvField(std::string_view text, TTextLine& read) {
  const bool csv = text.find_first_of(",;\t") != std::string_view::npos;
  const char* const separators = csv ? ",;\t" : " ";
  if (!csv && text.find(' ') == std::string_view::npos) {
    return false;
  }
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    std::string_view field = Trimmed(text.substr(0, end));
    if (field.size() >= 2 && (field.front() == '"' || field.front() == '\'') &&
        field.back() == field.front()) {
      field = Trimmed(field.substr(1, field.size() - 2));
    }
    if (ReadCells(field, read)) {
      Puzzle(read, csv ? TLineForm::kCsv : TLineForm::kLine);
      return true;
    }
    // A puzzle gone wrong comes before its solution, which must not be taken for it.
    if (LooksLikeCells(field)) {
      read.shape = TLineShape::kDamaged;
      return true;
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return false;
}

// An OpenSudoku tag: <game data="81 cells" .../>, one a line. Any other tag is markup.
TTextLine ReadMarkup(std::string_view text) {
  TTextLine read = Shaped(TLineShape::kMarkup);
  const std::size_t data = text.find("data=");
  if (data == std::string_view::npos || data + 6 > text.size()) {
    return read;
  }
  const char quote = text[data + 5];
  const std::size_t start = data + 6;
  const std::size_t end = text.find(quote, start);
  if ((quote != '"' && quote != '\'') || end == std::string_view::npos) {
    return read;
  }
  const std::string_view value = text.substr(start, end - start);
  // Several games on one line are more than a line can give: refused, not read in part.
  if (text.find("data=", end) != std::string_view::npos) {
    read.shape = TLineShape::kDamaged;
  } else if (ReadCells(value, read)) {
    if (Puzzle(read, TLineForm::kXml).shape == TLineShape::kFrame) {
      read.shape = TLineShape::kMarkup;
    }
  } else if (LooksLikeCells(value)) {
    read.shape = TLineShape::kDamaged;
  }
  return read;
}

// A HoDoKu library line, :type:candidates:cells:eliminations:placements:...: the cells
// field holds 81 cells, a '+' marking the digit after it as placed in solving, which is read
// as given.
bool ReadHodoku(std::string_view text, TTextLine& read) {
  std::size_t start = 0;
  for (int field = 0; field < 3; ++field) {
    start = text.find(':', start);
    if (start == std::string_view::npos) {
      return false;
    }
    ++start;
  }
  const std::string_view value = text.substr(start, text.find(':', start) - start);
  std::size_t cells = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '+' && i + 1 < value.size() && value[i + 1] >= '1' && value[i + 1] <= '9') {
      continue;
    }
    const char cell = CellOfMark(value[i]);
    if (cell == '\0' || cells == kPuzzleCells) {
      cells = 0;
      break;
    }
    read.cells[cells++] = cell;
  }
  if (cells == kPuzzleCells) {
    Puzzle(read, TLineForm::kHodoku);
    return true;
  }
  if (LooksLikeCells(value)) {
    read.shape = TLineShape::kDamaged;
    return true;
  }
  return false;
}

// A .sdk section header: [Puzzle] is read, the solver's working after it skipped.
bool ReadSection(std::string_view text, TTextLine& read) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
    return false;
  }
  const std::string_view name = text.substr(1, text.size() - 2);
  read.puzzleSection = EqualsIgnoringCase(name, "Puzzle");
  constexpr std::array<std::string_view, 4> kSkipped = {"State", "PencilMarks", "Colours",
                                                        "Colors"};
  const bool skipped = std::any_of(kSkipped.begin(), kSkipped.end(), [&](std::string_view known) {
    return EqualsIgnoringCase(name, known);
  });
  if (!read.puzzleSection && !skipped) {
    return false;
  }
  read.shape = TLineShape::kSection;
  return true;
}

// A line that holds no puzzle, row or frame: a puzzle or a row gone wrong by its look, or
// else a title.
TTextLine Unread(std::string_view text) {
  if (HasWord(text)) {
    return Shaped(TLineShape::kTitle);
  }
  const std::string_view head = text.substr(0, std::min(text.size(), kPuzzleCells));
  const auto cells = static_cast<std::size_t>(std::count_if(head.begin(), head.end(), IsCell));
  const bool cellsOnly = cells == text.size();
  if ((text.size() >= kPuzzleCells && cells >= kMostlyCells) ||
      (cellsOnly && text.size() >= kShortestCutPuzzle)) {
    return Shaped(TLineShape::kDamaged);
  }
  if (text.size() <= kLongestRowLike && cells >= kFewestRowLikeCells) {
    return Shaped(TLineShape::kRowLike);
  }
  return Shaped(TLineShape::kTitle);
}

}  // namespace

TTextLine ReadTextLine(std::string_view line) {
  const std::string_view trimmed = TrimmedEnd(line);
  if (trimmed.empty()) {
    TTextLine blank = Shaped(TLineShape::kBlank);
    const std::string_view raw = line.substr(0, line.find('\r'));
    blank.nineSpaces = raw == std::string_view("         ");
    return blank;
  }
  if (trimmed.front() == '#') {
    return Shaped(TLineShape::kComment);
  }
  TTextLine read;
  if (ReadWindowRow(line.substr(0, line.find('\r')), read)) {
    return read;
  }
  const std::string_view text = Trimmed(trimmed);
  if (text.front() == '<') {
    return ReadMarkup(text);
  }
  if (ReadSection(text, read) || (text.front() == ':' && ReadHodoku(text, read))) {
    return read;
  }
  if (IsFrame(text)) {
    return Shaped(TLineShape::kFrame);
  }
  if (ReadPlainPuzzle(text, read) || ReadSeparatedCells(text, read) || ReadCsvField(text, read)) {
    return read;
  }
  return Unread(text);
}

}  // namespace nonagrid
