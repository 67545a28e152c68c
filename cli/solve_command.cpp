#include "cli/solve_command.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "cli/exit_status.h"
#include "cli/json_result.h"
#include "cli/ordered_runner.h"
#include "cli/progress_display.h"
#include "cli/puzzle_source.h"
#include "cli/result_writer.h"
#include "cli/run_summary.h"

namespace nonagrid {
namespace {

// Where each puzzle begins, from its reading to the writing of its result, which comes in
// the same order.
class TPuzzlePlaces {
 public:
  void Add(std::shared_ptr<const std::string> file, std::int64_t line) {
    places_.push_back({std::move(file), line});
  }
  // "FILE:LINE: " of the oldest puzzle added and not yet taken; for JSON, its fields.
  std::string TakeOldest(bool json) {
    const TPlace place = std::move(places_.front());
    places_.pop_front();
    if (json) return JsonPlaceFields(*place.file, place.line);
    return *place.file + ':' + std::to_string(place.line) + ": ";
  }

 private:
  struct TPlace {
    std::shared_ptr<const std::string> file;
    std::int64_t line;
  };
  std::deque<TPlace> places_;
};

// Resident memory stays under 64 MB: the text that waits gets what the program, its window
// of puzzles and its searches leave, and every search under way takes its stack, its board
// copies and a trace part in the making.
std::size_t WaitingBytesFor(int jobs) {
  constexpr std::size_t kMostWaitingBytes = 24 * 1024 * 1024;
  constexpr std::size_t kLeastWaitingBytes = 4 * 1024 * 1024;
  constexpr std::size_t kBytesPerJob = 20 * 1024;
  const std::size_t searches = static_cast<std::size_t>(std::max(jobs, 1)) * kBytesPerJob;
  return searches >= kMostWaitingBytes - kLeastWaitingBytes ? kLeastWaitingBytes
                                                            : kMostWaitingBytes - searches;
}

bool ReadsStandardInput(const std::vector<std::string>& files) {
  return files.empty() || std::find(files.begin(), files.end(), kStandardInputName) != files.end();
}

class TStopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The run of nonagrid-solve as the runner sees it: puzzles from the source, each solved with
// the options, results to the writer, progress to the display.
class TSolveTasks final : public TRunnerTasks {
 public:
  TSolveTasks(const TSolveOptions& options, TPuzzleSource& source, TResultWriter& writer,
              TProgressDisplay& display, const TStopwatch& stopwatch)
      : options_(options),
        source_(source),
        writer_(writer),
        display_(display),
        stopwatch_(stopwatch) {
    progress_.totalBytes = source.TotalBytes();
  }

  // The results written: those of a flush that failed are not, whatever part of them got
  // out.
  const TRunTotals& Totals() const { return written_; }

  bool ReadPuzzle(TPuzzleTask& task) override {
    TSourcePuzzle puzzle;
    if (!source_.Next(puzzle)) {
      return false;
    }
    task.board = std::move(puzzle.board);
    task.mark = source_.BytesRead();
    if (options_.number || options_.output.json) {
      places_.Add(std::move(puzzle.file), puzzle.line);
    }
    return true;
  }
  bool InputAtHand() override { return source_.InputAtHand(); }
  TSolvedPuzzle Solve(const TBoard& board, TPuzzleOutput& output) override {
    return SolvePuzzle(board, options_.output, output);
  }
  // Progress counts the puzzles done, not only those written: with several jobs a slow
  // puzzle holds back the writing of those after it, not their solving.
  void PuzzleFinished(std::uint64_t mark) override {
    finished_.fetch_add(1, std::memory_order_relaxed);
    if (mark > finishedMark_.load(std::memory_order_relaxed)) {
      finishedMark_.store(mark, std::memory_order_relaxed);
    }
  }
  void WritePart(const std::string& part) override { writer_.Write(part); }
  void WriteResult(TSolvedPuzzle&& solved, std::uint64_t) override {
    if (options_.output.json) {
      // After the object's opening brace.
      solved.text.insert(solved.resultLine + 1, places_.TakeOldest(true));
    } else if (options_.number) {
      solved.text.insert(solved.resultLine, places_.TakeOldest(false));
    }
    writer_.Write(solved.text);
    ++unflushed_.puzzles;
    ++(solved.solved ? unflushed_.solved : unflushed_.unsolved);
  }
  // Each run of results goes out at once, so that a slow input sees its results as they are
  // done, messages on standard error never land inside a result line, and a failed output
  // ends the run without waiting for the end of the input.
  bool Flush() override {
    const bool flushed = writer_.Flush();
    if (flushed) {
      written_.puzzles += unflushed_.puzzles;
      written_.solved += unflushed_.solved;
      written_.unsolved += unflushed_.unsolved;
    }
    unflushed_ = {};
    return flushed;
  }
  void ShowProgress() override {
    progress_.puzzles = finished_.load(std::memory_order_relaxed);
    progress_.bytesRead = finishedMark_.load(std::memory_order_relaxed);
    display_.Update(progress_, stopwatch_.Seconds());
  }

 private:
  const TSolveOptions& options_;
  TPuzzleSource& source_;
  TResultWriter& writer_;
  TProgressDisplay& display_;
  const TStopwatch& stopwatch_;
  TPuzzlePlaces places_;
  TRunTotals written_;
  TRunTotals unflushed_;
  TProgress progress_;
  std::atomic<std::int64_t> finished_{0};
  std::atomic<std::uint64_t> finishedMark_{0};
};

}  // namespace

int RunSolveCommand(const TSolveOptions& options, TConsole& console) {
  const TStopwatch stopwatch;
  TProgressDisplay display(console.err, console.errIsTerminal, console.outIsTerminal);
  if (console.endOfInputKeys != nullptr && ReadsStandardInput(options.files)) {
    console.err << "nonagrid-solve: reading puzzles from standard input; end it with "
                << console.endOfInputKeys << '\n';
  }
  TPuzzleSource source(options.files, console.in,
                       [&display](const std::string& message) { display.Message(message); });
  source.SetFormat(options.format);
  TResultWriter writer(console.out, console.outWriting);
  TSolveTasks tasks(options, source, writer, display, stopwatch);

  TRunnerLimits limits;
  limits.jobs = options.jobs;
  limits.maxWaitingBytes = WaitingBytesFor(options.jobs);
  RunInOrder(tasks, limits);
  writer.Flush();

  display.Clear();
  TRunTotals totals = tasks.Totals();
  totals.linesSkipped = source.LinesSkipped();
  bool fault = source.HadInputFault();
  if (writer.Failed()) {
    console.err << "nonagrid-solve: cannot write the results" << writer.Reason() << '\n';
    fault = true;
  }
  console.err << SummaryLine(totals, stopwatch.Seconds()) << '\n';
  if (fault) {
    return kExitBadInput;
  }
  return totals.unsolved > 0 ? kExitSomeUnsolved : kExitAllSolved;
}

}  // namespace nonagrid
