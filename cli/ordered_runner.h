// Solving puzzles on several threads while handing out the results in input order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "cli/puzzle_output.h"
#include "cli/solve_puzzle.h"
#include "engine/board.h"

namespace nonagrid {

struct TPuzzleTask {
  TBoard board;
  std::uint64_t mark = 0;  // passed through to deliver untouched
};

struct TRunnerTasks {
  // Called on the calling thread only; false once there are no more puzzles.
  std::function<bool(TPuzzleTask& task)> next;
  // Called on the calling thread only: true when next will not wait for input. While it is
  // false, next is called only once every puzzle read so far has been delivered, so that
  // no finished result waits for a slow input (a pipe, a terminal).
  std::function<bool()> inputAtHand;
  // Called on the worker threads, several at a time (with one job, on the calling thread
  // between next and deliver). May hand the start of the puzzle's text to output in parts
  // while it runs (see TPuzzleOutput); the rest comes back in the result.
  std::function<TSolvedPuzzle(const TBoard& board, TPuzzleOutput& output)> solve;
  // Optional. Called once per puzzle as soon as its search has ended, with its mark, so that
  // progress can count the puzzles done while an older one is still being solved. Called on
  // a worker thread, one call at a time, or with one job on the calling thread.
  std::function<void(std::uint64_t mark)> finished;
  // Called on the calling thread only, with the parts of each puzzle's text in order and as
  // soon as that puzzle is the oldest one not delivered.
  std::function<void(const std::string& part)> write;
  // Called on the calling thread only, once per puzzle, in the order next gave them, after
  // the puzzle's parts.
  std::function<void(TSolvedPuzzle&& solved, std::uint64_t mark)> deliver;
  // Called on the calling thread only, after each run of write and deliver calls and before
  // next is called again. False when the output has failed: the run then stops at once,
  // reading no more, abandoning the searches under way and delivering nothing more.
  std::function<bool()> delivered;
  // Called on the calling thread now and then (about every 100 ms while waiting; with one
  // job, every few milliseconds from within solve).
  std::function<void()> tick;
};

struct TRunnerLimits {
  int jobs = 1;  // searches at a time; one runs on the calling thread, more on their own
  // Reading pauses while this many puzzles are read but not yet delivered, so that a long
  // input never sits in memory whole.
  std::size_t window = 4096;
  // The text held for puzzles after the oldest one not delivered: reading pauses while it
  // is more, and a worker that would hold more waits until that puzzle is the oldest or
  // there is room again. The oldest puzzle's parts go out as they come; its worker waits
  // while more than headPartBytes of them are not yet written (a slow reader).
  std::size_t maxWaitingBytes = 24 * 1024 * 1024;
  std::size_t headPartBytes = 1024 * 1024;
};

// Runs until next has given out every puzzle and each has been delivered, or until
// delivered says the output failed.
void RunInOrder(const TRunnerTasks& tasks, const TRunnerLimits& limits);

}  // namespace nonagrid
