/*
 * Builds the line by appending to the caller's string, so several results can gather in one
 * buffer.
 */
#include "cli/result_line.h"

#include "cli/board_text.h"

namespace nonagrid {

void AppendResultLine(std::string& out, const TResultFacts& facts, bool stats) {
  AppendBoardText(out, facts.lastBoard);
  out += facts.solved ? " solved" : " unsolved";
  if (stats) {
    out += " steps=";
    out += std::to_string(facts.steps);
    out += " guesses=";
    out += std::to_string(facts.guesses);
  }
  if (facts.solutions) {
    out += " solutions=";
    out += std::to_string(*facts.solutions);
    // A count that reached its limit is only a lower bound: 2 with limit 2 prints "2+".
    if (*facts.solutions >= facts.countLimit) {
      out += '+';
    }
  }
  out += '\n';
}

}  // namespace nonagrid
