#include "cli/ordered_runner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace nonagrid {
namespace {

constexpr std::size_t kMaxClaim = 32;
constexpr auto kTickInterval = std::chrono::milliseconds(100);

struct TSlot {
  TPuzzleTask task;
  TSolvedPuzzle solved;
  bool done = false;
};

// Slots hold the puzzles from the oldest undelivered one (index head) on; a worker claims
// the lowest unclaimed indices, so every slot before the first claimed one is done or
// being solved, and the oldest slot becomes done only through the worker that claimed it.
class TRun {
 public:
  TRun(const TRunnerTasks& tasks, const TRunnerLimits& limits) : tasks_(tasks), limits_(limits) {}

  void Run() {
    std::vector<std::thread> workers;
    const TJoinAtExit join{*this, workers};
    for (int i = 0; i < std::max(1, limits_.jobs); ++i) {
      workers.emplace_back([this] { WorkerLoop(); });
    }
    FeedAndDeliver();
  }

 private:
  struct TJoinAtExit {
    TRun& run;
    std::vector<std::thread>& workers;
    ~TJoinAtExit() {
      {
        const std::lock_guard<std::mutex> lock(run.mutex_);
        run.finished_ = true;
      }
      run.workAvailable_.notify_all();
      for (std::thread& worker : workers) {
        worker.join();
      }
    }
  };

  std::size_t End() const { return head_ + slots_.size(); }
  std::size_t Window() const { return std::max<std::size_t>(limits_.window, 1); }

  void FeedAndDeliver() {
    std::unique_lock<std::mutex> lock(mutex_);
    bool inputEnded = false;
    for (;;) {
      if (!slots_.empty() && slots_.front().done) {
        DeliverDone(lock);
      } else if (!inputEnded && slots_.size() < Window() &&
                 waitingBytes_ <= limits_.maxWaitingBytes &&
                 (slots_.empty() || tasks_.inputAtHand())) {
        inputEnded = ReadOne(lock);
      } else if (inputEnded && slots_.empty()) {
        return;
      } else {
        frontDone_.wait_for(lock, kTickInterval);
        lock.unlock();
        tasks_.tick();
        lock.lock();
      }
    }
  }

  void DeliverDone(std::unique_lock<std::mutex>& lock) {
    ready_.clear();
    while (!slots_.empty() && slots_.front().done) {
      waitingBytes_ -= slots_.front().solved.text.size();
      ready_.emplace_back(std::move(slots_.front().solved), slots_.front().task.mark);
      slots_.pop_front();
      ++head_;
    }
    lock.unlock();
    for (auto& [solved, mark] : ready_) {
      tasks_.deliver(std::move(solved), mark);
    }
    tasks_.delivered();
    tasks_.tick();
    lock.lock();
  }

  // Reads one puzzle at a time, so that results already done are written out between reads
  // of a slow input (a pipe, a terminal): a read that may wait for input comes only once
  // every earlier result is out. True when the input has ended.
  bool ReadOne(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    TPuzzleTask task;
    const bool ended = !tasks_.next(task);
    lock.lock();
    if (!ended) {
      slots_.push_back(TSlot{task, {}, false});
      workAvailable_.notify_one();
    }
    return ended;
  }

  void WorkerLoop() {
    std::vector<TBoard> boards;
    std::vector<TSolvedPuzzle> solved;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      workAvailable_.wait(lock, [this] { return finished_ || nextClaim_ < End(); });
      if (nextClaim_ == End()) {
        return;
      }
      // Claiming several small puzzles at once keeps the lock out of the way; the share
      // leaves work for the other threads.
      const std::size_t threads = static_cast<std::size_t>(std::max(1, limits_.jobs));
      const std::size_t share = (End() - nextClaim_) / (2 * threads);
      const std::size_t count = std::clamp<std::size_t>(share, 1, kMaxClaim);
      const std::size_t first = nextClaim_;
      nextClaim_ += count;
      boards.clear();
      for (std::size_t i = first; i < first + count; ++i) {
        boards.push_back(slots_[i - head_].task.board);
      }
      lock.unlock();
      solved.clear();
      for (const TBoard& board : boards) {
        solved.push_back(tasks_.solve(board));
      }
      lock.lock();
      for (std::size_t k = 0; k < count; ++k) {
        TSlot& slot = slots_[first + k - head_];
        waitingBytes_ += solved[k].text.size();
        slot.solved = std::move(solved[k]);
        slot.done = true;
      }
      if (first == head_) {
        frontDone_.notify_one();
      }
    }
  }

  const TRunnerTasks& tasks_;
  const TRunnerLimits& limits_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable frontDone_;
  std::deque<TSlot> slots_;
  std::size_t head_ = 0;
  std::size_t nextClaim_ = 0;
  std::size_t waitingBytes_ = 0;
  bool finished_ = false;

  // Used by the calling thread only.
  std::vector<std::pair<TSolvedPuzzle, std::uint64_t>> ready_;
};

}  // namespace

void RunInOrder(const TRunnerTasks& tasks, const TRunnerLimits& limits) {
  TRun run(tasks, limits);
  run.Run();
}

}  // namespace nonagrid
