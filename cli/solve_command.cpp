#include "cli/solve_command.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "cli/exit_status.h"
#include "cli/json_result.h"
#include "cli/ordered_runner.h"
#include "cli/progress_display.h"
#include "cli/puzzle_source.h"
#include "cli/run_summary.h"

namespace nonagrid {
namespace {

// Writes the results and keeps the reason of the first failed write: the system's, taken
// at once, before anything else can change errno.
class TResultWriter {
 public:
  explicit TResultWriter(std::ostream& out) : out_(out) {}

  void Write(const std::string& text) {
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    NoteFailure();
  }
  // False once the output has failed.
  bool Flush() {
    errno = 0;
    out_.flush();
    NoteFailure();
    return !Failed();
  }
  bool Failed() const { return !out_; }
  // ": <the system's message>", or nothing when the system gave none.
  const std::string& Reason() const { return reason_; }

 private:
  void NoteFailure() {
    if (!out_ && !noted_) {
      noted_ = true;
      if (errno != 0) {
        reason_ = std::string(": ") + std::strerror(errno);
      }
    }
  }

  std::ostream& out_;
  bool noted_ = false;
  std::string reason_;
};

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
  TRunTotals totals;
  TProgress progress;
  progress.totalBytes = source.TotalBytes();

  TPuzzlePlaces places;
  TRunnerTasks tasks;
  tasks.next = [&](TPuzzleTask& task) {
    TSourcePuzzle puzzle;
    if (!source.Next(puzzle)) {
      return false;
    }
    task.board = std::move(puzzle.board);
    task.mark = source.BytesRead();
    if (options.number || options.output.json) {
      places.Add(std::move(puzzle.file), puzzle.line);
    }
    return true;
  };
  tasks.inputAtHand = [&source] { return source.InputAtHand(); };
  tasks.solve = [&options](const TBoard& board, TPuzzleOutput& output) {
    return SolvePuzzle(board, options.output, output);
  };
  TResultWriter writer(console.out);
  tasks.write = [&writer](const std::string& part) { writer.Write(part); };
  // Progress counts the puzzles done, not only those written: with several jobs a slow
  // puzzle holds back the writing of those after it, not their solving.
  std::atomic<std::int64_t> finished{0};
  std::atomic<std::uint64_t> finishedMark{0};
  tasks.finished = [&](std::uint64_t mark) {
    finished.fetch_add(1, std::memory_order_relaxed);
    if (mark > finishedMark.load(std::memory_order_relaxed)) {
      finishedMark.store(mark, std::memory_order_relaxed);
    }
  };
  tasks.deliver = [&](TSolvedPuzzle&& solved, std::uint64_t) {
    if (options.output.json) {
      // After the object's opening brace.
      solved.text.insert(solved.resultLine + 1, places.TakeOldest(true));
    } else if (options.number) {
      solved.text.insert(solved.resultLine, places.TakeOldest(false));
    }
    writer.Write(solved.text);
    ++totals.puzzles;
    ++(solved.solved ? totals.solved : totals.unsolved);
  };
  // Each run of results goes out at once, so that a slow input sees its results as they are
  // done, messages on standard error never land inside a result line, and a failed output
  // ends the run without waiting for the end of the input.
  tasks.delivered = [&writer] { return writer.Flush(); };
  tasks.tick = [&] {
    progress.puzzles = finished.load(std::memory_order_relaxed);
    progress.bytesRead = finishedMark.load(std::memory_order_relaxed);
    display.Update(progress, stopwatch.Seconds());
  };

  TRunnerLimits limits;
  limits.jobs = options.jobs;
  limits.maxWaitingBytes = WaitingBytesFor(options.jobs);
  RunInOrder(tasks, limits);
  writer.Flush();

  display.Clear();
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
