#include "cli/ordered_runner.h"

#include <algorithm>
#include <atomic>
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
constexpr std::size_t kWriteBatch = 16;
constexpr auto kTickInterval = std::chrono::milliseconds(100);

struct TSlot {
  TPuzzleTask task;
  std::vector<std::string> parts;  // handed over by the search and not yet taken for writing
  std::size_t partBytes = 0;       // the memory they take
  TSolvedPuzzle solved;
  std::size_t solvedBytes = 0;
  bool done = false;
};

// What the calling thread writes out in one go for one puzzle.
struct TOutgoing {
  std::vector<std::string> parts;
  bool done = false;
  TSolvedPuzzle solved;
  std::uint64_t mark = 0;
};

// Slots hold the puzzles from the oldest undelivered one (index head) on; a worker claims
// the lowest unclaimed indices and solves them in order, so every slot before the first
// claimed one is done or being solved, and the oldest slot becomes done only through the
// worker that claimed it. That worker never waits for room for long: its parts go out as
// they come, which is what lets every other worker wait.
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
        run.Stop();
      }
      for (std::thread& worker : workers) {
        worker.join();
      }
    }
  };

  // The output of the puzzle in one slot while a worker solves it.
  class TSlotOutput final : public TPuzzleOutput {
   public:
    TSlotOutput(TRun& run, std::size_t index) : run_(run), index_(index) {}
    void TakePart(std::string& text) override { run_.TakePart(index_, text); }
    void ThrowIfStopped() override {
      if (run_.stopping_.load(std::memory_order_relaxed)) {
        throw TRunStopped{};
      }
    }

   private:
    TRun& run_;
    std::size_t index_;
  };

  std::size_t End() const { return head_ + slots_.size(); }
  std::size_t Window() const { return std::max<std::size_t>(limits_.window, 1); }
  TSlot& SlotAt(std::size_t index) { return slots_[index - head_]; }

  // Called with the mutex held.
  void Stop() {
    stopping_ = true;
    workAvailable_.notify_all();
    roomFreed_.notify_all();
  }

  void FeedAndDeliver() {
    std::unique_lock<std::mutex> lock(mutex_);
    bool inputEnded = false;
    for (;;) {
      if (!slots_.empty() && (slots_.front().done || !slots_.front().parts.empty())) {
        if (!WriteOut(lock)) {
          Stop();
          return;
        }
      } else if (!inputEnded && slots_.size() < Window() && held_ <= limits_.maxWaitingBytes &&
                 (slots_.empty() || tasks_.inputAtHand())) {
        inputEnded = ReadOne(lock);
      } else if (inputEnded && slots_.empty()) {
        return;
      } else {
        frontChanged_.wait_for(lock, kTickInterval);
        lock.unlock();
        tasks_.tick();
        lock.lock();
      }
    }
  }

  // Writes out the oldest puzzle's parts so far and every done puzzle from the oldest on;
  // false when the output failed. The room they took is given back only once they are
  // written and freed.
  bool WriteOut(std::unique_lock<std::mutex>& lock) {
    outgoing_.clear();
    std::size_t bytes = 0;
    while (!slots_.empty() && (slots_.front().done || !slots_.front().parts.empty())) {
      TSlot& front = slots_.front();
      TOutgoing& out = outgoing_.emplace_back();
      out.parts.swap(front.parts);
      bytes += front.partBytes;
      front.partBytes = 0;
      if (!front.done) {
        break;
      }
      bytes += front.solvedBytes;
      out.done = true;
      out.solved = std::move(front.solved);
      out.mark = front.task.mark;
      slots_.pop_front();
      ++head_;
    }
    lock.unlock();
    for (TOutgoing& out : outgoing_) {
      for (const std::string& part : out.parts) {
        tasks_.write(part);
      }
      if (out.done) {
        tasks_.deliver(std::move(out.solved), out.mark);
      }
    }
    outgoing_.clear();
    const bool written = tasks_.delivered();
    tasks_.tick();
    lock.lock();
    held_ -= bytes;
    roomFreed_.notify_all();
    return written;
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
      slots_.push_back(TSlot{task, {}, 0, {}, 0, false});
      workAvailable_.notify_one();
    }
    return ended;
  }

  // The oldest puzzle may always hold a little, since its parts are on their way out;
  // the others share what is left. Something always fits when nothing is held, so that the
  // smallest limits still let a run go on.
  bool HasRoom(std::size_t index, std::size_t bytes) {
    if (index == head_) {
      const std::size_t queued = SlotAt(index).partBytes;
      return queued == 0 || queued + bytes <= limits_.headPartBytes;
    }
    return held_ == 0 || held_ + bytes <= limits_.maxWaitingBytes;
  }

  void WaitForRoom(std::unique_lock<std::mutex>& lock, std::size_t index, std::size_t bytes) {
    if (!HasRoom(index, bytes)) {
      frontChanged_.notify_one();  // only writing out makes room
    }
    roomFreed_.wait(lock, [&] { return stopping_ || HasRoom(index, bytes); });
  }

  // Text is counted by the memory it takes, its capacity, which may be well over its size.
  void TakePart(std::size_t index, std::string& text) {
    const std::size_t bytes = text.capacity();
    std::unique_lock<std::mutex> lock(mutex_);
    WaitForRoom(lock, index, bytes);
    if (stopping_) {
      throw TRunStopped{};
    }
    TSlot& slot = SlotAt(index);
    held_ += bytes;
    slot.partBytes += bytes;
    slot.parts.push_back(std::move(text));
    text.clear();
    if (index == head_) {
      frontChanged_.notify_one();
    }
  }

  void WorkerLoop() {
    std::vector<TBoard> boards;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      workAvailable_.wait(lock, [this] { return stopping_ || nextClaim_ < End(); });
      if (stopping_) {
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
        boards.push_back(SlotAt(i).task.board);
      }
      for (std::size_t k = 0; k < count; ++k) {
        if (!Solve(lock, first + k, boards[k])) {
          return;
        }
      }
    }
  }

  // Solves the puzzle of slot index and stores its result; false when the run stopped.
  bool Solve(std::unique_lock<std::mutex>& lock, std::size_t index, const TBoard& board) {
    lock.unlock();
    TSlotOutput output(*this, index);
    TSolvedPuzzle solved;
    try {
      solved = tasks_.solve(board, output);
    } catch (const TRunStopped&) {
      lock.lock();
      return false;
    }
    lock.lock();
    const std::size_t bytes = solved.text.capacity();
    WaitForRoom(lock, index, bytes);
    if (stopping_) {
      return false;
    }
    TSlot& slot = SlotAt(index);
    held_ += bytes;
    slot.solvedBytes = bytes;
    slot.solved = std::move(solved);
    slot.done = true;
    if (tasks_.finished) {
      tasks_.finished(slot.task.mark);
    }
    if (FrontWorthWriting()) {
      frontChanged_.notify_one();
    }
    return true;
  }

  // Whether to wake the calling thread to write out the done puzzles at the front. Waking
  // it for every puzzle costs more than solving a small one, so it is woken once several
  // are done in a row, or when the workers are close to running out of puzzles (so a slow
  // input still gets each result at once); otherwise it finds them at its next tick.
  bool FrontWorthWriting() const {
    if (!slots_.front().done) {
      return false;
    }
    if (nextClaim_ + static_cast<std::size_t>(std::max(1, limits_.jobs)) >= End()) {
      return true;
    }
    const std::size_t batch = std::min(kWriteBatch, slots_.size());
    for (std::size_t k = 1; k < batch; ++k) {
      if (!slots_[k].done) {
        return false;
      }
    }
    return true;
  }

  const TRunnerTasks& tasks_;
  const TRunnerLimits& limits_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable frontChanged_;  // the oldest puzzle got a part or is done
  std::condition_variable roomFreed_;     // held text was written, or the run is stopping
  std::deque<TSlot> slots_;
  std::size_t head_ = 0;
  std::size_t nextClaim_ = 0;
  std::size_t held_ = 0;  // parts and results in slots and on their way out
  // Written with the mutex held; read without it by searches that check for a stop.
  std::atomic<bool> stopping_ = false;

  // Used by the calling thread only.
  std::vector<TOutgoing> outgoing_;
};

// One job needs no thread of its own: the calling thread solves each puzzle between reading
// it and writing it out, so nothing is handed between threads for every puzzle, the order
// is the input's, and nothing waits that the limits would have to hold. A search's parts go
// out as they come; the ticks come from within the search, every so many boards.
class TInlineRun {
 public:
  explicit TInlineRun(const TRunnerTasks& tasks) : tasks_(tasks) {}

  void Run() {
    for (;;) {
      TPuzzleTask task;
      if (!tasks_.next(task)) {
        return;
      }
      TOutput output(tasks_);
      TSolvedPuzzle solved;
      try {
        solved = tasks_.solve(task.board, output);
      } catch (const TRunStopped&) {
        return;
      }
      if (tasks_.finished) {
        tasks_.finished(task.mark);
      }
      tasks_.deliver(std::move(solved), task.mark);
      const bool written = tasks_.delivered();
      tasks_.tick();
      if (!written) {
        return;
      }
    }
  }

 private:
  class TOutput final : public TPuzzleOutput {
   public:
    explicit TOutput(const TRunnerTasks& tasks) : tasks_(tasks) {}

    void TakePart(std::string& text) override {
      tasks_.write(text);
      text.clear();
      if (!tasks_.delivered()) {
        throw TRunStopped{};
      }
    }
    // Nothing can stop the run while the search goes on but a failed part, which throws
    // at once; the calls are what gives the progress display its turn during a long search.
    void ThrowIfStopped() override {
      if (--untilTick_ == 0) {
        untilTick_ = kBoardsPerTick;
        tasks_.tick();
      }
    }

   private:
    // A few milliseconds of searching.
    static constexpr int kBoardsPerTick = 1 << 14;

    const TRunnerTasks& tasks_;
    int untilTick_ = kBoardsPerTick;
  };

  const TRunnerTasks& tasks_;
};

}  // namespace

void RunInOrder(const TRunnerTasks& tasks, const TRunnerLimits& limits) {
  if (limits.jobs <= 1) {
    TInlineRun(tasks).Run();
    return;
  }
  TRun run(tasks, limits);
  run.Run();
}

}  // namespace nonagrid
