#include "cli/solve_command.h"

#include <chrono>

#include "cli/exit_status.h"
#include "cli/ordered_runner.h"
#include "cli/progress_display.h"
#include "cli/puzzle_source.h"
#include "cli/run_summary.h"

namespace nonagrid {
namespace {

class TStopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

int RunSolveCommand(const TSolveOptions& options, TConsole& console) {
  const TStopwatch stopwatch;
  TProgressDisplay display(console.err, console.errIsTerminal, console.outIsTerminal);
  TPuzzleSource source(options.files, console.in,
                       [&display](const std::string& message) { display.Message(message); });
  TRunTotals totals;
  TProgress progress;
  progress.totalBytes = source.TotalBytes();

  TRunnerTasks tasks;
  tasks.next = [&source](TPuzzleTask& task) {
    if (!source.Next(task.board)) {
      return false;
    }
    task.mark = source.BytesRead();
    return true;
  };
  tasks.inputAtHand = [&source] { return source.InputAtHand(); };
  tasks.solve = [&options](const TBoard& board) { return SolvePuzzle(board, options.output); };
  tasks.deliver = [&](TSolvedPuzzle&& solved, std::uint64_t mark) {
    console.out.write(solved.text.data(), static_cast<std::streamsize>(solved.text.size()));
    ++totals.puzzles;
    ++(solved.solved ? totals.solved : totals.unsolved);
    progress.puzzles = totals.puzzles;
    progress.bytesRead = mark;
  };
  // Each run of results goes out at once, so that a slow input sees its results as they are
  // done, and messages on standard error never land inside a result line.
  tasks.delivered = [&console] { console.out.flush(); };
  tasks.tick = [&] { display.Update(progress, stopwatch.Seconds()); };

  TRunnerLimits limits;
  limits.jobs = options.jobs;
  RunInOrder(tasks, limits);
  console.out.flush();

  display.Clear();
  totals.linesSkipped = source.LinesSkipped();
  bool fault = source.HadInputFault();
  if (!console.out) {
    console.err << "nonagrid-solve: cannot write the results\n";
    fault = true;
  }
  console.err << SummaryLine(totals, stopwatch.Seconds()) << '\n';
  if (fault) {
    return kExitBadInput;
  }
  return totals.unsolved > 0 ? kExitSomeUnsolved : kExitAllSolved;
}

}  // namespace nonagrid
