// Solving puzzles on several threads while handing out the results in input order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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
  // Called on the worker threads, several at a time.
  std::function<TSolvedPuzzle(const TBoard& board)> solve;
  // Called on the calling thread only, once per puzzle, in the order next gave them.
  std::function<void(TSolvedPuzzle&& solved, std::uint64_t mark)> deliver;
  // Called on the calling thread only, after each run of deliver calls and before next is
  // called again.
  std::function<void()> delivered;
  // Called on the calling thread now and then (about every 100 ms while waiting).
  std::function<void()> tick;
};

struct TRunnerLimits {
  int jobs = 1;  // worker threads, at least 1
  // Reading pauses while this many puzzles are read but not yet delivered, or while more
  // than maxWaitingBytes of solved text wait for an earlier puzzle, so that a long input
  // never sits in memory whole.
  std::size_t window = 4096;
  std::size_t maxWaitingBytes = 64 * 1024 * 1024;
};

// Runs until next has given out every puzzle and each has been delivered.
void RunInOrder(const TRunnerTasks& tasks, const TRunnerLimits& limits);

}  // namespace nonagrid
