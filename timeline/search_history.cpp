/*
 * Records the boards and colours of a search as its view calls arrive, and gives back any step
 * still held. Shown() stores a board with the current colours and derives its kind from the calls
 * since the last board, so the calls must come in the search's own order. Steps sit in equal
 * chunks, which makes finding one plain arithmetic; boards that are not digit sets lie in a
 * separate list sorted by step.
 */
#include "timeline/search_history.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace nonagrid {

namespace {

// A sixteenth of the limit, and at most some 720 kB.
std::size_t ChunkSteps(std::size_t byteLimit, std::size_t stepBytes) {
  // A limit too small for one step in a sixteenth still gives chunks of one step; the default
  // limit gives far more than 4096 and is cut to that.
  return std::clamp<std::size_t>(byteLimit / 16 / stepBytes, 1, 4096);
}

}  // namespace

TSearchHistory::TSearchHistory(const TBoard& start, std::size_t byteLimit)
    : start_(start), byteLimit_(byteLimit), chunkSteps_(ChunkSteps(byteLimit, sizeof(TStep))) {}

// Red makes the next board a try; black after a try means it failed and the level's board
// comes back; a try is followed by the board of the level below.
TShownKind TSearchHistory::NextKind() const {
  // Shown, red, Shown, Shown, black, Shown, Shown gives reduced, tried, reduced, restored, tried:
  // the last one is a try without a new colour, because a restored board came before it.
  if (lastColour_) return *lastColour_ == kRed ? TShownKind::kTried : TShownKind::kRestored;
  if (lastKind_ == TShownKind::kRestored) return TShownKind::kTried;
  return TShownKind::kReduced;
}

void TSearchHistory::Shown(const TBoard& board) {
  if (chunks_.empty() || chunks_.back().used == chunkSteps_) {
    chunks_.emplace_back(chunkSteps_);
    // A chunk is counted in full when it is allocated, however few of its steps are used.
    bytes_ += chunkSteps_ * sizeof(TStep);
  }
  ++steps_;
  TStep& step = chunks_.back().steps[chunks_.back().used++];
  step.red = red_;
  step.kind = NextKind();
  step.strings = !board.HoldsDigitSets();
  if (step.strings) {
    stringBoards_.emplace_back(steps_, board);
    bytes_ += sizeof(stringBoards_.back());
  } else {
    std::copy_n(board.DigitSets().begin(), kCellCount, step.sets.begin());
  }
  lastKind_ = step.kind;
  // A colour decides the kind of the next board only. The loop below spares the last chunk, so the
  // newest board stays held even above the limit.
  lastColour_.reset();
  while (bytes_ > byteLimit_ && chunks_.size() > 1) DropOldest();
}

void TSearchHistory::DropOldest() {
  bytes_ -= chunkSteps_ * sizeof(TStep);
  chunks_.pop_front();
  // The front chunk is full whenever another follows it, so exactly chunkSteps_ steps go.
  firstKept_ += static_cast<std::int64_t>(chunkSteps_);
  while (!stringBoards_.empty() && stringBoards_.front().first < firstKept_) {
    bytes_ -= sizeof(stringBoards_.front());
    stringBoards_.pop_front();
  }
}

void TSearchHistory::Coloured(int c, int r, TColor colour) {
  red_.Set(c, r, colour == kRed);
  lastColour_ = colour;
}

const TSearchHistory::TStep& TSearchHistory::Held(std::int64_t step) const {
  // With chunks of 4096 and firstKept_ at 4097, step 8200 has offset 4103: chunk 1, entry 7.
  const auto offset = static_cast<std::size_t>(step - firstKept_);
  return chunks_[offset / chunkSteps_].steps[offset % chunkSteps_];
}

namespace {

template <typename TBoards>
const TBoard& StringBoardOf(const TBoards& boards, std::int64_t step) {
  // The step must be in the list, as the result is used without a check; callers ask only when the
  // step's strings flag is set.
  return std::lower_bound(boards.begin(), boards.end(), step,
                          [](const auto& held, std::int64_t at) { return held.first < at; })
      ->second;
}

}  // namespace

TShownBoard TSearchHistory::At(std::int64_t step) const {
  const TStep& held = Held(step);
  TShownBoard shown;
  if (held.strings) {
    shown.board = StringBoardOf(stringBoards_, step);
  } else {
    TDigitSets sets{};
    std::copy(held.sets.begin(), held.sets.end(), sets.begin());
    shown.board.SetDigitSets(sets);
  }
  shown.red = held.red;
  shown.kind = held.kind;
  return shown;
}

int TSearchHistory::LengthAt(std::int64_t step, int c, int r) const {
  const TStep& held = Held(step);
  if (held.strings) return StringBoardOf(stringBoards_, step).Length(c, r);
  // One bit stands for one candidate, so three candidates give 3. An empty cell gives 0 and is
  // neither open nor fixed.
  return std::popcount(held.sets[CellIndex(c, r)]);
}

bool TSearchHistory::CellOpenAt(std::int64_t step, int c, int r) const {
  return LengthAt(step, c, r) > 1;
}

bool TSearchHistory::CellFixedAt(std::int64_t step, int c, int r) const {
  return LengthAt(step, c, r) == 1;
}

}  // namespace nonagrid
