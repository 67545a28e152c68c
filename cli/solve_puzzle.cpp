#include "cli/solve_puzzle.h"

#include "cli/recording_view.h"
#include "cli/result_line.h"
#include "engine/count_solutions.h"
#include "engine/engine.h"

namespace nonagrid {

namespace {

// A puzzle with exactly one solution is solved by the search, which ends showing that
// solution: when nothing but the result line is asked for, the count alone gives it.
bool CountGivesResult(const TResultFacts& facts, const TOutputOptions& options) {
  return facts.solutions == 1 && facts.countLimit > 1 && !options.trace && !options.stats;
}

TSolvedPuzzle Solved(const TBoard& board, const TOutputOptions& options, TPuzzleOutput* output) {
  TResultFacts facts;
  TBoard solution;
  if (options.countLimit > 0) {
    facts.solutions = CountSolutions(board, options.countLimit, &solution);
    facts.countLimit = options.countLimit;
  }
  TSolvedPuzzle result;
  if (CountGivesResult(facts, options)) {
    facts.solved = true;
    facts.lastBoard = solution;
  } else {
    TRecordingView view(options.trace, output);
    facts.solved = Solve(board, view);
    facts.lastBoard = view.LastBoard();
    facts.steps = view.Steps();
    facts.guesses = view.Guesses();
    result.text = view.TakeTrace();
  }
  result.solved = facts.solved;
  AppendResultLine(result.text, facts, options.stats);
  if (output != nullptr) {
    // The rest of a handed-over trace sits in a string made for a whole part; results wait
    // by the thousand, so each keeps only what it needs.
    result.text.shrink_to_fit();
  }
  return result;
}

}  // namespace

TSolvedPuzzle SolvePuzzle(const TBoard& board, const TOutputOptions& options) {
  return Solved(board, options, nullptr);
}

TSolvedPuzzle SolvePuzzle(const TBoard& board, const TOutputOptions& options,
                          TPuzzleOutput& output) {
  return Solved(board, options, &output);
}

}  // namespace nonagrid
