#include "cli/solve_puzzle.h"

#include "cli/recording_view.h"
#include "cli/result_line.h"
#include "engine/count_solutions.h"
#include "engine/engine.h"

namespace nonagrid {

namespace {

TSolvedPuzzle Solved(const TBoard& board, const TOutputOptions& options, TPuzzleOutput* output) {
  TRecordingView view(options.trace, output);
  TResultFacts facts;
  facts.solved = Solve(board, view);
  facts.lastBoard = view.LastBoard();
  facts.steps = view.Steps();
  facts.guesses = view.Guesses();
  if (options.countLimit > 0) {
    // A second search of its own, so that the one shown is the same with or without it.
    facts.solutions = CountSolutions(board, options.countLimit);
    facts.countLimit = options.countLimit;
  }

  TSolvedPuzzle result;
  result.solved = facts.solved;
  result.text = view.TakeTrace();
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
