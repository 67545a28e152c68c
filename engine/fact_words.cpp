/*
 * Turns the facts of a search into short phrases, appended to a string the caller owns so that
 * phrases can be joined in place. The larger phrases are put together from the helpers for
 * numbers, cell names and unit names, so a cell or unit reads the same in each. Candidates are
 * quoted from the board passed in, which therefore has to be the one the fact was found on.
 */
#include "engine/fact_words.h"

#include <array>
#include <string_view>

namespace nonagrid {
namespace {

// Cells and units are numbered 1 to 9, and counts rarely go further.
void AppendNumber(std::string& out, int number) {
  // One digit is a single char; anything else, such as 12 cells alike in a guess, goes through
  // to_string.
  if (number >= 0 && number <= 9) {
    out += static_cast<char>('0' + number);
  } else {
    out += std::to_string(number);
  }
}

constexpr int kCellNameLength = 4;

// "r1c1" to "r9c9" by CellIndex.
constexpr std::array<std::array<char, kCellNameLength>, kCellCount> kCellNames = [] {
  std::array<std::array<char, kCellNameLength>, kCellCount> names{};
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      names[CellIndex(c, r)] = {'r', static_cast<char>('0' + r), 'c', static_cast<char>('0' + c)};
    }
  }
  return names;
}();

// c and r are those of a cell in the unit: a row needs r alone, a column c alone, a box both.
void AppendUnit(std::string& out, TUnitKind unit, int c, int r) {
  switch (unit) {
    case TUnitKind::kRow:
      out += "row ";
      AppendNumber(out, r);
      break;
    case TUnitKind::kColumn:
      out += "column ";
      AppendNumber(out, c);
      break;
    case TUnitKind::kBox:
      out += "box ";
      AppendNumber(out, BoxNumber(c, r));
      break;
  }
}

}  // namespace

void AppendCellName(std::string& out, int c, int r) {
  // The stored names have no terminating null, so the length must be given. c and r must lie in 1
  // to 9, the range the table is filled for.
  out.append(kCellNames[CellIndex(c, r)].data(), kCellNameLength);
}

void AppendFixWords(std::string& out, const TFix& fix) {
  AppendCellName(out, fix.c, fix.r);
  out += " = ";
  out += fix.digit;
  switch (fix.reason) {
    case TFixReason::kLastLeft:
      out += ": last digit left";
      break;
    // The one reason that reads fix.unit; the others leave it out of the words.
    case TFixReason::kOnlyPlace:
      out += ": only place for ";
      out += fix.digit;
      out += " in ";
      AppendUnit(out, fix.unit, fix.c, fix.r);
      break;
    case TFixReason::kReduced:
      out += ": left by the reduction";
      break;
  }
}

void AppendDeadEndWords(std::string& out, const TRuleBreak& fault, const TBoard& board) {
  out += "dead end";
  switch (fault.kind) {
    case TBreakKind::kNone:
      break;
    case TBreakKind::kEmptied:
      out += ": ";
      AppendCellName(out, fault.c, fault.r);
      out += " has no digit left";
      break;
    case TBreakKind::kNotADigit:
      out += ": ";
      AppendCellName(out, fault.c, fault.r);
      out += " holds ";
      out += board.Cell(fault.c, fault.r);
      out += ", not a digit 1-9";
      break;
    case TBreakKind::kClash:
      out += ": ";
      AppendCellName(out, fault.c, fault.r);
      out += " and ";
      AppendCellName(out, fault.otherC, fault.otherR);
      out += " both hold ";
      // Quoting the first cell is enough, as a clash means both hold the same digit.
      out += board.Cell(fault.c, fault.r);
      break;
  }
}

void AppendFixedBreakWords(std::string& out, const TRuleBreak& fault, const TBoard& board) {
  AppendCellName(out, fault.c, fault.r);
  if (fault.kind == TBreakKind::kClash) {
    out += " and ";
    AppendCellName(out, fault.otherC, fault.otherR);
    out += " both hold ";
    out += board.Cell(fault.c, fault.r);
    out += " in ";
    // The two cells share this unit, so the first one's coordinates name it.
    AppendUnit(out, fault.unit, fault.c, fault.r);
  } else {
    out += " holds ";
    out += board.Cell(fault.c, fault.r);
    out += ", not a digit 1-9";
  }
}

void AppendGuessWords(std::string& out, const TBoard& board, int c, int r) {
  const std::string_view candidates = board.Cell(c, r);
  // The chosen cell counts too, so 1 means no tie and the last part is left out.
  const int alike = CellsWithLength(board, static_cast<int>(candidates.size()));
  out += "guess on ";
  AppendCellName(out, c, r);
  out += " (";
  out += candidates;
  out += "): fewest candidates";
  if (alike > 1) {
    out += ", first of ";
    AppendNumber(out, alike);
    out += " in column order";
  }
}

}  // namespace nonagrid
