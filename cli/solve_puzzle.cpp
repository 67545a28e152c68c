#include "cli/solve_puzzle.h"

#include <algorithm>

#include "cli/json_result.h"
#include "cli/recording_view.h"
#include "cli/result_line.h"
#include "engine/count_solutions.h"
#include "engine/engine.h"
#include "engine/reduction_facts.h"

namespace nonagrid {

namespace {

// Tells the run of every board, where it may end the search.
class TStopTicker final : public TSearchTicker {
 public:
  explicit TStopTicker(TPuzzleOutput* output) : output_(output) {}
  void Tick() override {
    if (output_ != nullptr) {
      output_->OnBoard();
    }
  }

 private:
  TPuzzleOutput* output_;
};

// Without a trace or an explanation only the outcome is needed, which the engine works out
// cheaper than a view that is shown every board.
TResultFacts Watched(const TBoard& board, const TOutputOptions& options, TPuzzleOutput* output,
                     std::string& text) {
  TRecordingView view(options.trace, output);
  if (options.explain) {
    view.Explain(board);
  }
  TResultFacts facts;
  facts.solved = Solve(board, view);
  view.Ended(facts.solved);
  facts.lastBoard = view.LastBoard();
  facts.steps = view.Steps();
  facts.guesses = view.Guesses();
  text = view.TakeText();
  return facts;
}

TResultFacts Untraced(const TBoard& board, TPuzzleOutput* output) {
  TStopTicker ticker(output);
  TSearchOutcome outcome = SolveUnwatched(board, ticker);
  TResultFacts facts;
  facts.solved = outcome.solved;
  facts.lastBoard = outcome.lastBoard;
  facts.steps = outcome.boards;
  facts.guesses = outcome.guesses;
  return facts;
}

// Counted up to limit, at most options.countLimit shown.
void KeepCount(TResultFacts& facts, std::int64_t found, const TOutputOptions& options) {
  if (options.countLimit > 0) {
    facts.solutions = std::min(found, options.countLimit);
    facts.countLimit = options.countLimit;
  }
}

// A search with one solution ends on it, so where the result line shows no more than the
// last board, a count to two says all it would. The search runs for the rest: its steps,
// its trace, and the board it ends on with no solution or with several.
TResultFacts Facts(const TBoard& board, const TOutputOptions& options, TPuzzleOutput* output,
                   std::string& text) {
  TStopTicker ticker(output);
  if (options.trace || options.explain || options.stats) {
    TResultFacts facts = options.trace || options.explain ? Watched(board, options, output, text)
                                                          : Untraced(board, output);
    if (options.countLimit > 0) {
      KeepCount(facts, CountSolutions(board, options.countLimit, nullptr, &ticker), options);
    }
    return facts;
  }
  // A filled grid is a search of one board, cheaper than any count.
  if (options.countLimit == 0 && CellsWithLength(board, 1) == kCellCount) {
    return Untraced(board, output);
  }
  TBoard solution;
  const std::int64_t found =
      CountSolutions(board, std::max<std::int64_t>(options.countLimit, 2), &solution, &ticker);
  TResultFacts facts;
  if (found == 1) {
    facts.solved = true;
    facts.lastBoard = solution;
  } else {
    facts = Untraced(board, output);
  }
  KeepCount(facts, found, options);
  return facts;
}

TSolvedPuzzle Solved(const TBoard& board, const TOutputOptions& options, TPuzzleOutput* output) {
  TSolvedPuzzle result;
  TResultFacts facts = Facts(board, options, output, result.text);
  result.solved = facts.solved;
  result.resultLine = result.text.size();
  if (options.json) {
    AppendJsonResult(result.text, board, facts, options.stats);
  } else {
    AppendResultLine(result.text, facts, options.stats);
  }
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
