/*
 * Makes the puzzles of a seed, numbered from 0, keeps those whose guesses lie in the wanted range,
 * and writes them in number order until enough are written or writing fails. With one job the
 * calling thread does everything; with more, workers fill a sliding window of finished candidates,
 * which the calling thread empties from the front. One mutex guards the window and its counters,
 * and one condition variable wakes both sides.
 */
#include "cli/generate_command.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/board_text.h"
#include "cli/exit_status.h"
#include "cli/json_result.h"
#include "cli/result_writer.h"
#include "engine/solve.h"

namespace nonagrid {
namespace {

// Puzzle k of the seed, rated, and its line when the guesses keep it.
struct TCandidate {
  bool kept = false;
  std::string line;
};

TCandidate Candidate(const TGenerateOptions& generate, const TOutputOptions& output,
                     std::uint64_t k) {
  const TBoard puzzle = GeneratePuzzle(generate.seed, k, generate.symmetry);
  // The search that rates a puzzle runs only where the guesses or the figures are asked for.
  const bool rated = output.stats || generate.leastGuesses > 0 ||
                     generate.mostGuesses < std::numeric_limits<std::int64_t>::max();
  TNoTicker ticker;
  const TSearchOutcome rating = rated ? SolveUnwatched(puzzle, ticker) : TSearchOutcome{};
  TCandidate candidate;
  candidate.kept =
      !rated || (rating.guesses >= generate.leastGuesses && rating.guesses <= generate.mostGuesses);
  if (!candidate.kept) return candidate;
  if (output.json) {
    // The rating is passed on only under --stats; a search run just to check the guesses adds no
    // figures.
    AppendJsonPuzzle(candidate.line, puzzle, output.stats ? &rating : nullptr);
    return candidate;
  }
  AppendBoardText(candidate.line, puzzle);
  if (output.stats) {
    candidate.line +=
        " steps=" + std::to_string(rating.boards) + " guesses=" + std::to_string(rating.guesses);
  }
  candidate.line += '\n';
  return candidate;
}

// Workers take the candidates in order and the calling thread writes them in that order;
// none runs more than a few candidates ahead of the writing, so that the run stops soon
// after the last puzzle wanted.
class TGenerateRun {
 public:
  TGenerateRun(const TSolveOptions& options, TResultWriter& writer)
      : generate_(*options.generate), options_(options), writer_(writer) {}

  void Run() {
    if (options_.jobs <= 1) {
      for (std::uint64_t k = 0; written_ < generate_.count && !writer_.Failed(); ++k) {
        Write(Candidate(generate_, options_.output, k));
      }
      writer_.Flush();
      return;
    }
    std::vector<std::thread> workers;
    for (int i = 0; i < options_.jobs; ++i) workers.emplace_back([this] { Work(); });
    // Deliver sets stopping_ before it returns; without that the joins below would wait forever.
    Deliver();
    for (std::thread& worker : workers) worker.join();
  }

  std::int64_t Written() const { return written_; }
  std::int64_t PassedOver() const { return passedOver_; }

 private:
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // With 2 jobs the window has 8 slots: while base_ is 10, candidate 17 may be claimed, but 18
      // waits until the front is taken.
      changed_.wait(lock, [this] { return stopping_ || claimed_ - base_ < Ahead(); });
      if (stopping_) return;
      const std::uint64_t k = claimed_++;
      lock.unlock();
      TCandidate candidate = Candidate(generate_, options_.output, k);
      lock.lock();
      // base_ may have moved while the lock was released, so the slot is worked out only now. It
      // cannot have passed k, because Deliver stops at the slot still empty for k.
      done_[k - base_] = std::move(candidate);
      // Workers and Deliver wait on the same condition variable, so waking just one could wake the
      // wrong one.
      changed_.notify_all();
    }
  }
  void Deliver() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (written_ < generate_.count && !writer_.Failed()) {
      changed_.wait(lock, [this] { return done_.front().has_value(); });
      std::vector<TCandidate> ready;
      while (done_.front()) {
        ready.push_back(std::move(*done_.front()));
        // Each slot taken from the front is replaced by an empty one at the back, which keeps the
        // window's size fixed.
        done_.pop_front();
        done_.emplace_back();
        ++base_;
      }
      changed_.notify_all();
      // Writing runs without the lock so that workers can go on; written_ and passedOver_ are
      // touched by the calling thread alone.
      lock.unlock();
      for (TCandidate& candidate : ready) {
        // Candidates finished beyond the last puzzle wanted are dropped uncounted, so passedOver_
        // comes out as it would with one job.
        if (written_ < generate_.count) Write(std::move(candidate));
      }
      writer_.Flush();
      lock.lock();
    }
    // Set under the lock, so that no worker can find it false and then sleep through the
    // notification.
    stopping_ = true;
    changed_.notify_all();
  }
  std::uint64_t Ahead() const { return done_.size(); }

  void Write(TCandidate&& candidate) {
    if (!candidate.kept) {
      ++passedOver_;
      return;
    }
    writer_.Write(candidate.line);
    ++written_;
  }

  const TGenerateOptions& generate_;
  // Must stay declared before done_, whose initial size is read from options_.jobs.
  const TSolveOptions& options_;
  TResultWriter& writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Candidate base_ + i is done_[i] once a worker has made it.
  std::deque<std::optional<TCandidate>> done_ =
      std::deque<std::optional<TCandidate>>(static_cast<std::size_t>(4 * options_.jobs));
  // Whenever the mutex is free, claimed_ lies between base_ and base_ + done_.size().
  std::uint64_t base_ = 0;
  std::uint64_t claimed_ = 0;
  bool stopping_ = false;
  std::int64_t written_ = 0;
  std::int64_t passedOver_ = 0;
};

// "N puzzles generated, K passed over, seed S, T s, R puzzles/s".
std::string GenerateSummary(const TGenerateRun& run, std::uint64_t seed, double seconds) {
  const double rate = seconds > 0 ? static_cast<double>(run.Written()) / seconds : 0.0;
  char text[200];
  std::snprintf(text, sizeof text,
                "%lld %s generated, %lld passed over, seed %llu, %.3f s, %.0f puzzles/s",
                static_cast<long long>(run.Written()), run.Written() == 1 ? "puzzle" : "puzzles",
                static_cast<long long>(run.PassedOver()), static_cast<unsigned long long>(seed),
                seconds, rate);
  return text;
}

}  // namespace

int RunGenerateCommand(const TSolveOptions& options, TConsole& console) {
  const auto start = std::chrono::steady_clock::now();
  TResultWriter writer(console.out, console.outWriting);
  TGenerateRun run(options, writer);
  run.Run();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (writer.Failed()) {
    console.err << "nonagrid-solve: cannot write the results" << writer.Reason() << '\n';
  }
  // Written even after a failed write; it names the seed, so a run with a drawn seed can be
  // repeated.
  console.err << GenerateSummary(run, options.generate->seed, seconds) << '\n';
  return writer.Failed() ? kExitBadInput : kExitAllSolved;
}

}  // namespace nonagrid
