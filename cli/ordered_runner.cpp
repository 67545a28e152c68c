// How puzzles are solved on several threads and written in input order.
//
// With one job (TInlineRun) nothing is handed between threads. The calling thread reads a
// puzzle, solves it, writes its text and flushes, then reads the next. A long trace goes
// out in parts as the search makes them, and the progress display gets its turn every so
// many boards from within the search (OnBoard). Nothing waits on anything.
//
// With several jobs (TThreadedRun) there are two kinds of thread: the calling thread, which
// alone reads puzzles, writes text and shows progress, and the workers, one a job, which
// alone solve. They share one queue of slots, a puzzle each, from the oldest puzzle not yet
// written (the slot numbered oldest_) to the newest read; a slot's number is its puzzle's
// place in the input, which is all the ordering needs. Everything they share is guarded by
// the one lock, mutex_: the slots and what they hold, oldest_, nextUnclaimed_, heldBytes_
// and the stopping flag. Puzzles are read, solved and written and progress is shown without
// the lock; only InputAtHand and PuzzleFinished, which look and count, are called with it
// held, which is also what makes the PuzzleFinished calls come one at a time.
//
// The calling thread loops over three things, in this order of preference:
//   - when the oldest slot is done or holds parts, it takes every done slot from the front
//     of the queue, and the oldest one's parts, lets go of the lock, writes them, flushes
//     and shows progress; then, holding the lock again, it gives back the bytes they held
//     and wakes the workers waiting for room (roomFreed_);
//   - else, when the window, the byte limit and the input allow, it lets go of the lock,
//     reads one puzzle, and puts it in a new slot, waking one worker (puzzleAdded_);
//   - else it waits for the front to be worth writing (frontReady_), at most 100 ms, and
//     shows progress.
// It ends when the input has ended and every slot is written, or when a flush fails.
//
// A worker waits for a puzzle nobody has claimed (puzzleAdded_). It claims the lowest
// unclaimed slots, a few at a time when many wait (at most kMaxClaim, and no more than its
// share, so that the others get work too), copies their boards and solves them one by one
// without the lock. A part of a trace its search hands over, and the result at the end, go
// into the slot under the lock, once there is room for them (waiting on roomFreed_); the
// result marks the slot done. The worker wakes the calling thread (frontReady_) when the
// oldest slot got a part, or when the front is worth writing (FrontWorthWriting).
//
// Room is what keeps memory bounded however long the input and however slow the reader of
// the output. heldBytes_ counts the text in slots and on its way out, by the memory it takes
// (a string's capacity). Reading pauses while the window is full or heldBytes_ is past
// maxWaitingBytes; a worker whose part or result would pass that waits. The worker of the
// oldest slot is the exception: its parts go out as they come, so it waits only while more
// than headPartBytes of them are not yet written (a slow reader), and something always fits
// when nothing is held. Since slots are claimed lowest first and solved in order, every slot
// before the first unclaimed one is done or being solved, and the oldest slot is done only
// through the worker that claimed it; that worker can always go on, which is what lets every
// other worker wait without the run standing still.
//
// Stopping: however the calling thread leaves (the input written out, a flush failed, an
// exception), it sets the stopping flag under the lock and wakes every waiting worker; at
// the end of a run that is how the idle workers learn that no puzzle will come. A worker waiting
// for work or room leaves; a search under way sees the flag at its next board (stopping_ is atomic
// so that OnBoard can read it without the lock) and throws TRunStopped, which abandons it. The
// calling thread then joins the workers.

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
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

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

class TThreadedRun {
 public:
  TThreadedRun(TRunnerTasks& tasks, const TRunnerLimits& limits) : tasks_(tasks), limits_(limits) {}

  void Run() {
    std::vector<std::thread> workers;
    const TStopAndJoin join{*this, workers};
    for (std::size_t i = 0; i < Jobs(); ++i) {
      workers.emplace_back([this] { SolveClaimedPuzzles(); });
    }
    ReadAndWrite();
  }

 private:
  // Also when the calling thread leaves by an exception, so that no worker is left waiting.
  struct TStopAndJoin {
    TThreadedRun& run;
    std::vector<std::thread>& workers;
    ~TStopAndJoin() {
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
    TSlotOutput(TThreadedRun& run, std::size_t index) : run_(run), index_(index) {}
    void TakePart(std::string& text) override { run_.HoldPart(index_, text); }
    void OnBoard() override { ThrowIfStopped(); }

   private:
    void ThrowIfStopped() const {
      if (run_.stopping_.load(std::memory_order_relaxed)) {
        throw TRunStopped{};
      }
    }

    TThreadedRun& run_;
    std::size_t index_;
  };

  std::size_t Jobs() const { return static_cast<std::size_t>(std::max(1, limits_.jobs)); }
  std::size_t End() const { return oldest_ + slots_.size(); }
  std::size_t Window() const { return std::max<std::size_t>(limits_.window, 1); }
  TSlot& SlotAt(std::size_t index) { return slots_[index - oldest_]; }
  bool FrontHasText() const {
    return !slots_.empty() && (slots_.front().done || !slots_.front().parts.empty());
  }

  // Called with the lock held.
  void Stop() {
    stopping_ = true;
    puzzleAdded_.notify_all();
    roomFreed_.notify_all();
  }

  void ReadAndWrite() {
    std::unique_lock<std::mutex> lock(mutex_);
    bool inputEnded = false;
    for (;;) {
      if (FrontHasText()) {
        if (!WriteFront(lock)) {
          Stop();
          return;
        }
      } else if (!inputEnded && slots_.size() < Window() && heldBytes_ <= limits_.maxWaitingBytes &&
                 (slots_.empty() || tasks_.InputAtHand())) {
        inputEnded = !ReadOnePuzzle(lock);
      } else if (inputEnded && slots_.empty()) {
        return;
      } else {
        frontReady_.wait_for(lock, kProgressInterval);
        lock.unlock();
        tasks_.ShowProgress();
        lock.lock();
      }
    }
  }

  // Writes out the oldest puzzle's parts so far and every done puzzle from the oldest on;
  // false when the output failed. The room they took is given back only once they are
  // written and freed.
  bool WriteFront(std::unique_lock<std::mutex>& lock) {
    outgoing_.clear();
    std::size_t bytes = 0;
    while (FrontHasText()) {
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
      ++oldest_;
    }
    lock.unlock();
    for (TOutgoing& out : outgoing_) {
      for (const std::string& part : out.parts) {
        tasks_.WritePart(part);
      }
      if (out.done) {
        tasks_.WriteResult(std::move(out.solved), out.mark);
      }
    }
    outgoing_.clear();
    const bool written = tasks_.Flush();
    tasks_.ShowProgress();
    lock.lock();
    heldBytes_ -= bytes;
    roomFreed_.notify_all();
    return written;
  }

  // One puzzle at a time, so that results already done are written out between reads of a
  // slow input (a pipe, a terminal). False when the input has ended.
  bool ReadOnePuzzle(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    TPuzzleTask task;
    const bool read = tasks_.ReadPuzzle(task);
    lock.lock();
    if (read) {
      slots_.push_back(TSlot{task, {}, 0, {}, 0, false});
      puzzleAdded_.notify_one();
    }
    return read;
  }

  // The oldest puzzle may always hold a little, since its parts are on their way out;
  // the others share what is left. Something always fits when nothing is held, so that the
  // smallest limits still let a run go on.
  bool HasRoom(std::size_t index, std::size_t bytes) {
    if (index == oldest_) {
      const std::size_t queued = SlotAt(index).partBytes;
      return queued == 0 || queued + bytes <= limits_.headPartBytes;
    }
    return heldBytes_ == 0 || heldBytes_ + bytes <= limits_.maxWaitingBytes;
  }

  void WaitForRoom(std::unique_lock<std::mutex>& lock, std::size_t index, std::size_t bytes) {
    if (!HasRoom(index, bytes)) {
      frontReady_.notify_one();  // only writing out makes room
    }
    roomFreed_.wait(lock, [&] { return stopping_ || HasRoom(index, bytes); });
  }

  // Text is counted by the memory it takes, its capacity, which may be well over its size.
  void HoldPart(std::size_t index, std::string& text) {
    const std::size_t bytes = text.capacity();
    std::unique_lock<std::mutex> lock(mutex_);
    WaitForRoom(lock, index, bytes);
    if (stopping_) {
      throw TRunStopped{};
    }
    TSlot& slot = SlotAt(index);
    heldBytes_ += bytes;
    slot.partBytes += bytes;
    slot.parts.push_back(std::move(text));
    text.clear();
    if (index == oldest_) {
      frontReady_.notify_one();
    }
  }

  // A worker's life: claim, solve, store, until the run stops.
  void SolveClaimedPuzzles() {
    std::vector<TBoard> boards;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      puzzleAdded_.wait(lock, [this] { return stopping_ || nextUnclaimed_ < End(); });
      if (stopping_) {
        return;
      }
      // Claiming several small puzzles at once keeps the lock out of the way; the share
      // leaves work for the other threads.
      const std::size_t share = (End() - nextUnclaimed_) / (2 * Jobs());
      const std::size_t count = std::clamp<std::size_t>(share, 1, kMaxClaim);
      const std::size_t first = nextUnclaimed_;
      nextUnclaimed_ += count;
      boards.clear();
      for (std::size_t i = first; i < first + count; ++i) {
        boards.push_back(SlotAt(i).task.board);
      }
      for (std::size_t k = 0; k < count; ++k) {
        if (!SolveSlot(lock, first + k, boards[k])) {
          return;
        }
      }
    }
  }

  // Solves the puzzle of slot index and stores its result; false when the run stopped.
  bool SolveSlot(std::unique_lock<std::mutex>& lock, std::size_t index, const TBoard& board) {
    lock.unlock();
    TSlotOutput output(*this, index);
    TSolvedPuzzle solved;
    try {
      solved = tasks_.Solve(board, output);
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
    heldBytes_ += bytes;
    slot.solvedBytes = bytes;
    slot.solved = std::move(solved);
    slot.done = true;
    tasks_.PuzzleFinished(slot.task.mark);
    if (FrontWorthWriting()) {
      frontReady_.notify_one();
    }
    return true;
  }

  // Whether to wake the calling thread to write out the done puzzles at the front. Waking
  // it for every puzzle costs more than solving a small one, so it is woken once several
  // are done in a row, or when the workers are close to running out of puzzles (so a slow
  // input still gets each result at once); otherwise it finds them at its next round.
  bool FrontWorthWriting() const {
    if (!slots_.front().done) {
      return false;
    }
    if (nextUnclaimed_ + Jobs() >= End()) {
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

  TRunnerTasks& tasks_;
  const TRunnerLimits& limits_;

  std::mutex mutex_;                     // guards every member below but outgoing_
  std::condition_variable puzzleAdded_;  // a slot was read in, or the run is stopping
  std::condition_variable frontReady_;   // the oldest slot got a part or is done, or a
                                         // worker waits for room
  std::condition_variable roomFreed_;    // held text was written, or the run is stopping
  std::deque<TSlot> slots_;
  std::size_t oldest_ = 0;         // the number of the slot at the front
  std::size_t nextUnclaimed_ = 0;  // the number of the first slot no worker has claimed
  std::size_t heldBytes_ = 0;      // parts and results in slots and on their way out
  // Also read without the lock, by the searches' OnBoard.
  std::atomic<bool> stopping_ = false;

  // The calling thread's own.
  std::vector<TOutgoing> outgoing_;
};

// Gives the progress display its turn every so many boards.
class TProgressEvery {
 public:
  explicit TProgressEvery(TRunnerTasks& tasks) : tasks_(tasks) {}
  void CountBoard() {
    if (--untilShown_ == 0) {
      untilShown_ = kBoards;
      tasks_.ShowProgress();
    }
  }

 private:
  // A few milliseconds of searching.
  static constexpr int kBoards = 1 << 14;

  TRunnerTasks& tasks_;
  int untilShown_ = kBoards;
};

// One job needs no thread of its own: the calling thread solves each puzzle between reading
// it and writing it out, so nothing is handed between threads, the order is the input's,
// and nothing waits that the limits would have to hold.
class TInlineRun {
 public:
  explicit TInlineRun(TRunnerTasks& tasks) : tasks_(tasks) {}

  void Run() {
    for (;;) {
      TPuzzleTask task;
      if (!tasks_.ReadPuzzle(task)) {
        return;
      }
      TOutput output(tasks_);
      TSolvedPuzzle solved;
      try {
        solved = tasks_.Solve(task.board, output);
      } catch (const TRunStopped&) {
        return;
      }
      tasks_.PuzzleFinished(task.mark);
      tasks_.WriteResult(std::move(solved), task.mark);
      const bool written = tasks_.Flush();
      tasks_.ShowProgress();
      if (!written) {
        return;
      }
    }
  }

 private:
  // Parts go out as they come. Nothing but a failed part can stop the run while a search
  // goes on, and that throws at once.
  class TOutput final : public TPuzzleOutput {
   public:
    explicit TOutput(TRunnerTasks& tasks) : tasks_(tasks), progress_(tasks) {}

    void TakePart(std::string& text) override {
      tasks_.WritePart(text);
      text.clear();
      if (!tasks_.Flush()) {
        throw TRunStopped{};
      }
    }
    void OnBoard() override { progress_.CountBoard(); }

   private:
    TRunnerTasks& tasks_;
    TProgressEvery progress_;
  };

  TRunnerTasks& tasks_;
};

}  // namespace

void RunInOrder(TRunnerTasks& tasks, const TRunnerLimits& limits) {
  if (limits.jobs <= 1) {
    TInlineRun(tasks).Run();
    return;
  }
  TThreadedRun run(tasks, limits);
  run.Run();
}

}  // namespace nonagrid
