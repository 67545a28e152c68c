#include "cli/explanation.h"

#include <array>

#include "cli/board_text.h"

namespace nonagrid {
namespace {

// Cells and units are numbered 1 to 9, and counts rarely go further.
void AppendNumber(std::string& out, int number) {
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

void AppendCell(std::string& out, int c, int r) {
  out.append(kCellNames[CellIndex(c, r)].data(), kCellNameLength);
}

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

void AppendFix(std::string& out, const TFix& fix) {
  AppendCell(out, fix.c, fix.r);
  out += " = ";
  out += fix.digit;
  switch (fix.reason) {
    case TFixReason::kLastLeft:
      out += ": last digit left\n";
      break;
    case TFixReason::kOnlyPlace:
      out += ": only place for ";
      out += fix.digit;
      out += " in ";
      AppendUnit(out, fix.unit, fix.c, fix.r);
      out += '\n';
      break;
    case TFixReason::kReduced:
      out += ": left by the reduction\n";
      break;
  }
}

void AppendRuleBreak(std::string& out, const TRuleBreak& fault, const TBoard& board) {
  out += "dead end";
  switch (fault.kind) {
    case TBreakKind::kNone:
      break;
    case TBreakKind::kEmptied:
      out += ": ";
      AppendCell(out, fault.c, fault.r);
      out += " has no digit left";
      break;
    case TBreakKind::kNotADigit:
      out += ": ";
      AppendCell(out, fault.c, fault.r);
      out += " holds ";
      out += board.Cell(fault.c, fault.r);
      out += ", not a digit 1-9";
      break;
    case TBreakKind::kClash:
      out += ": ";
      AppendCell(out, fault.c, fault.r);
      out += " and ";
      AppendCell(out, fault.otherC, fault.otherR);
      out += " both hold ";
      out += board.Cell(fault.c, fault.r);
      break;
  }
  out += '\n';
}

}  // namespace

TExplanation::TExplanation(const TBoard& start) : levels_(1), last_(start) {}

// A board is shown as a level is entered, for each digit it tries and as it goes back to
// its board as given; anything else cannot come from the search and is passed over.
void TExplanation::Shown(const TBoard& board, std::string& out) {
  if (!levels_.empty()) {
    switch (levels_.back().stage) {
      case TStage::kEntering:
        Reduced(board, out);
        break;
      case TStage::kTrying:
        Tried(board, out);
        break;
      case TStage::kRestoring:
        WentBack(out);
        break;
      case TStage::kReduced:
      case TStage::kChildEnded:
        break;
    }
  }
  last_ = board;
}

void TExplanation::Coloured(int c, int r, TColor colour, std::string& out) {
  if (levels_.empty()) return;
  if (colour == kRed && levels_.back().stage == TStage::kReduced) {
    Chose(c, r, out);
  } else if (colour == kBlack) {
    TurnedBlack(out);
  }
}

// A level that has not guessed when the search ends holds the outcome: the solution, or,
// at the top, the dead end the search stopped at.
void TExplanation::Ended(bool solved, std::string& out) {
  if (!solved && !levels_.empty() && levels_.back().stage == TStage::kReduced) {
    DeadEnd(out);
  }
  levels_.clear();
  out += solved ? "solved: " : "no solution: ";
  AppendBoardText(out, last_);
  out += '\n';
}

void TExplanation::Reduced(const TBoard& board, std::string& out) {
  fixes_.clear();
  FindFixes(last_, board, fixes_);
  for (const TFix& fix : fixes_) AppendFix(Indented(out), fix);
  levels_.back().stage = TStage::kReduced;
}

void TExplanation::Chose(int c, int r, std::string& out) {
  TLevel& level = levels_.back();
  level.c = c;
  level.r = r;
  level.stage = TStage::kTrying;
  const std::string_view candidates = last_.Cell(c, r);
  const int alike = CellsWithLength(last_, static_cast<int>(candidates.size()));
  std::string& line = Indented(out);
  line += "guess on ";
  AppendCell(line, c, r);
  line += " (";
  line += candidates;
  line += "): fewest candidates";
  if (alike > 1) {
    line += ", first of ";
    AppendNumber(line, alike);
    line += " in column order";
  }
  line += '\n';
}

void TExplanation::Tried(const TBoard& board, std::string& out) {
  TLevel& level = levels_.back();
  level.tried = board.Cell(level.c, level.r).front();
  std::string& line = Indented(out);
  line += "try ";
  AppendCell(line, level.c, level.r);
  line += " = ";
  line += level.tried;
  line += '\n';
  level.stage = TStage::kChildEnded;
  levels_.emplace_back();
}

void TExplanation::WentBack(std::string& out) {
  TLevel& level = levels_.back();
  std::string& line = Indented(out);
  line += "back to ";
  AppendCell(line, level.c, level.r);
  line += ": ";
  line += level.tried;
  line += " failed\n";
  level.stage = TStage::kTrying;
}

// Black ends a level that has just been shown (a dead end) or that has tried every digit,
// and then the level above goes back; or it is that going back itself.
void TExplanation::TurnedBlack(std::string& out) {
  switch (levels_.back().stage) {
    case TStage::kReduced:
      DeadEnd(out);
      levels_.pop_back();
      break;
    case TStage::kTrying:
      Exhausted(out);
      levels_.pop_back();
      return;
    default:
      break;
  }
  if (!levels_.empty() && levels_.back().stage == TStage::kChildEnded) {
    levels_.back().stage = TStage::kRestoring;
  }
}

void TExplanation::DeadEnd(std::string& out) {
  AppendRuleBreak(Indented(out), FindRuleBreak(last_), last_);
}

void TExplanation::Exhausted(std::string& out) {
  const TLevel& level = levels_.back();
  std::string& line = Indented(out);
  line += "no digit left to try on ";
  AppendCell(line, level.c, level.r);
  line += '\n';
}

std::string& TExplanation::Indented(std::string& out) const {
  if (levels_.size() > 1) out.append(2 * (levels_.size() - 1), ' ');
  return out;
}

}  // namespace nonagrid
