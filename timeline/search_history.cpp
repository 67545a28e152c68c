#include "timeline/search_history.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace nonagrid {

TSearchHistory::TSearchHistory(const TBoard& start, std::size_t byteLimit)
    : start_(start), byteLimit_(byteLimit) {}

// Red makes the next board a try; black after a try means it failed and the level's board
// comes back; a try is followed by the board of the level below.
TShownKind TSearchHistory::NextKind() const {
  if (lastColour_) return *lastColour_ == kRed ? TShownKind::kTried : TShownKind::kRestored;
  if (lastKind_ == TShownKind::kRestored) return TShownKind::kTried;
  return TShownKind::kReduced;
}

void TSearchHistory::Shown(const TBoard& board) {
  TStep step{{}, red_, NextKind(), nullptr};
  if (board.HoldsDigitSets()) {
    std::copy_n(board.DigitSets().begin(), kCellCount, step.sets.begin());
  } else {
    step.strings = std::make_unique<TBoard>(board);
  }
  lastKind_ = step.kind;
  lastColour_.reset();
  bytes_ += BytesOf(step);
  steps_.push_back(std::move(step));
  while (bytes_ > byteLimit_ && steps_.size() > 1) {
    bytes_ -= BytesOf(steps_.front());
    steps_.pop_front();
    ++firstKept_;
  }
}

void TSearchHistory::Coloured(int c, int r, TColor colour) {
  red_.Set(c, r, colour == kRed);
  lastColour_ = colour;
}

std::size_t TSearchHistory::BytesOf(const TStep& step) {
  return sizeof(TStep) + (step.strings ? sizeof(TBoard) : 0);
}

const TSearchHistory::TStep& TSearchHistory::Held(std::int64_t step) const {
  return steps_[static_cast<std::size_t>(step - firstKept_)];
}

TShownBoard TSearchHistory::At(std::int64_t step) const {
  const TStep& held = Held(step);
  TShownBoard shown;
  if (held.strings) {
    shown.board = *held.strings;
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
  if (held.strings) return held.strings->Length(c, r);
  return std::popcount(held.sets[CellIndex(c, r)]);
}

bool TSearchHistory::CellOpenAt(std::int64_t step, int c, int r) const {
  return LengthAt(step, c, r) > 1;
}

bool TSearchHistory::CellFixedAt(std::int64_t step, int c, int r) const {
  return LengthAt(step, c, r) == 1;
}

}  // namespace nonagrid
