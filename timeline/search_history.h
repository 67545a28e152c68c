// Every board a search has shown, with the colours its cells had, so that the window can go
// back to any of them: its step (1 for the first board shown, as --trace counts), the board
// with its candidates (the pencil marks), which cells were red, and what kind of board the
// search showed.
//
// A board held as digit sets takes 162 bytes and its colours and kind 18 more, so the
// 230,962 boards of the longest search in bench/data take some 42 MB. Past a limit of bytes
// the oldest boards go, a sixteenth of the limit at a time, and the history says from which
// step on it holds them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// What the search was doing when it showed a board, told by the calls before it.
enum class TShownKind : std::uint8_t {
  kReduced,   // a level's board, narrowed: the first board, or the one after a try
  kTried,     // a digit of the guessed cell stored into the level's board
  kRestored,  // the level's board as it was given, after a failed try
};

// The 81 cells' colours as one bit a cell by CellIndex: set for red, clear for black.
class TRedCells {
 public:
  bool IsRed(int c, int r) const {
    const int index = CellIndex(c, r);
    return (bits_[index / 64] >> (index % 64)) & 1;
  }
  void Set(int c, int r, bool red) {
    const int index = CellIndex(c, r);
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    bits_[index / 64] = red ? bits_[index / 64] | bit : bits_[index / 64] & ~bit;
  }
  bool operator==(const TRedCells&) const = default;

 private:
  std::array<std::uint64_t, 2> bits_{};
};

struct TShownBoard {
  TBoard board;
  TRedCells red;
  TShownKind kind = TShownKind::kReduced;
};

class TSearchHistory {
 public:
  // Enough for the longest search in bench/data whole.
  static constexpr std::size_t kDefaultByteLimit = 64u << 20;

  // start: the board the search is given. The cells start black.
  explicit TSearchHistory(const TBoard& start, std::size_t byteLimit = kDefaultByteLimit);
  TSearchHistory(const TSearchHistory&) = delete;
  TSearchHistory& operator=(const TSearchHistory&) = delete;

  // The search's view calls, in their order.
  void Shown(const TBoard& board);
  void Coloured(int c, int r, TColor colour);

  const TBoard& Start() const { return start_; }
  // Boards shown so far: the steps are 1 to Steps().
  std::int64_t Steps() const { return steps_; }
  // The oldest step still held; 1 until boards had to go. Past Steps() when none is held.
  std::int64_t FirstKept() const { return firstKept_; }
  bool Holds(std::int64_t step) const { return step >= firstKept_ && step <= Steps(); }
  // Only for a step the history holds.
  TShownBoard At(std::int64_t step) const;
  TShownKind KindAt(std::int64_t step) const { return Held(step).kind; }
  // The cell's text on the board of that step, without building the whole board.
  bool CellOpenAt(std::int64_t step, int c, int r) const;
  bool CellFixedAt(std::int64_t step, int c, int r) const;

  // The memory the boards take: what the limit holds.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct TStep {
    std::array<TDigitSet, kCellCount> sets;  // unless the board is held as strings
    TRedCells red;
    TShownKind kind;
    bool strings;
  };
  // Steps are kept in chunks of one allocation each, so that the bytes counted are the bytes
  // taken, and the oldest go a chunk at a time.
  struct TChunk {
    explicit TChunk(std::size_t size) : steps(size) {}
    std::vector<TStep> steps;
    std::size_t used = 0;
  };

  const TStep& Held(std::int64_t step) const;
  int LengthAt(std::int64_t step, int c, int r) const;
  TShownKind NextKind() const;
  void DropOldest();

  TBoard start_;
  std::size_t byteLimit_;
  std::size_t chunkSteps_;
  std::size_t bytes_ = 0;
  std::deque<TChunk> chunks_;
  std::int64_t firstKept_ = 1;
  std::int64_t steps_ = 0;
  // Boards of texts other than digit sets, rare, by step.
  std::deque<std::pair<std::int64_t, TBoard>> stringBoards_;
  TRedCells red_;
  // The last call was a colour, and which; the kind of the last board shown.
  std::optional<TColor> lastColour_;
  std::optional<TShownKind> lastKind_;
};

}  // namespace nonagrid
