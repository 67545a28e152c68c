// Solving puzzles on several threads while handing out the results in input order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/puzzle_output.h"
#include "cli/solve_puzzle.h"
#include "engine/board.h"

namespace nonagrid {

struct TPuzzleTask {
  TBoard board;
  std::uint64_t mark = 0;  // passed through to WriteResult and PuzzleFinished untouched
};

// What RunInOrder asks of its caller: where the puzzles come from, how one is solved and
// where the results go. Each call says on which thread it comes.
class TRunnerTasks {
 public:
  virtual ~TRunnerTasks() = default;

  // On the calling thread: the next puzzle; false once there are none.
  virtual bool ReadPuzzle(TPuzzleTask& task) = 0;
  // On the calling thread: true when ReadPuzzle will not wait for input. While it is false,
  // ReadPuzzle is called only once every puzzle read so far is written, so that no finished
  // result waits for a slow input (a pipe, a terminal).
  virtual bool InputAtHand() = 0;
  // On the worker threads, several at a time (with one job, on the calling thread between
  // ReadPuzzle and WriteResult). May hand the start of the puzzle's text to output in parts
  // while it runs (see TPuzzleOutput); the rest comes back in the result.
  virtual TSolvedPuzzle Solve(const TBoard& board, TPuzzleOutput& output) = 0;
  // Once a puzzle's search has ended, with its mark, so that progress can count the puzzles
  // done while an older one is still being solved. On a worker thread, one call at a time,
  // or with one job on the calling thread.
  virtual void PuzzleFinished(std::uint64_t mark) = 0;
  // On the calling thread: the parts of each puzzle's text in order, as soon as that puzzle
  // is the oldest one not written.
  virtual void WritePart(const std::string& part) = 0;
  // On the calling thread, once per puzzle, in the order ReadPuzzle gave them, after the
  // puzzle's parts.
  virtual void WriteResult(TSolvedPuzzle&& solved, std::uint64_t mark) = 0;
  // On the calling thread, after each run of WritePart and WriteResult calls and before the
  // next ReadPuzzle. False when the output has failed: the run then stops at once, reading
  // no more, abandoning the searches under way and writing nothing more.
  virtual bool Flush() = 0;
  // On the calling thread now and then (about every 100 ms while it waits; with one job,
  // every few milliseconds from within a search).
  virtual void ShowProgress() = 0;
};

struct TRunnerLimits {
  int jobs = 1;  // searches at a time; one runs on the calling thread, more on their own
  // Reading pauses while this many puzzles are read but not yet written, so that a long
  // input never sits in memory whole.
  std::size_t window = 4096;
  // The text held for puzzles after the oldest one not written: reading pauses while it is
  // more, and a worker that would hold more waits until its puzzle is the oldest or there
  // is room again. The oldest puzzle's parts go out as they come; its worker waits while
  // more than headPartBytes of them are not yet written (a slow reader).
  std::size_t maxWaitingBytes = 24 * 1024 * 1024;
  std::size_t headPartBytes = 1024 * 1024;
};

// Runs until ReadPuzzle has given out every puzzle and each has been written, or until
// Flush says the output failed.
void RunInOrder(TRunnerTasks& tasks, const TRunnerLimits& limits);

}  // namespace nonagrid
