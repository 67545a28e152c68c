#include "cli/explanation.h"

#include "cli/board_text.h"
#include "engine/fact_words.h"

namespace nonagrid {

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
  for (const TFix& fix : fixes_) {
    AppendFixWords(Indented(out), fix);
    out += '\n';
  }
  levels_.back().stage = TStage::kReduced;
}

void TExplanation::Chose(int c, int r, std::string& out) {
  TLevel& level = levels_.back();
  level.c = c;
  level.r = r;
  level.stage = TStage::kTrying;
  AppendGuessWords(Indented(out), last_, c, r);
  out += '\n';
}

void TExplanation::Tried(const TBoard& board, std::string& out) {
  TLevel& level = levels_.back();
  level.tried = board.Cell(level.c, level.r).front();
  std::string& line = Indented(out);
  line += "try ";
  AppendCellName(line, level.c, level.r);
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
  AppendCellName(line, level.c, level.r);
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
  AppendDeadEndWords(Indented(out), FindRuleBreak(last_), last_);
  out += '\n';
}

void TExplanation::Exhausted(std::string& out) {
  const TLevel& level = levels_.back();
  std::string& line = Indented(out);
  line += "no digit left to try on ";
  AppendCellName(line, level.c, level.r);
  line += '\n';
}

std::string& TExplanation::Indented(std::string& out) const {
  if (levels_.size() > 1) out.append(2 * (levels_.size() - 1), ' ');
  return out;
}

}  // namespace nonagrid
