/*
 * Records the calls a search makes to its view as one list, in the order they came. Show and
 * Colour build both the recorded calls and the ones a test expects, so the two compare directly.
 * Counts and the last board are worked out from that list when asked for.
 */
#include "tests/support/call_log.h"

#include <algorithm>

#include "tests/support/test_boards.h"

namespace nonagrid::test {

// Compares only the fields that belong to the kind.
bool TViewCall::operator==(const TViewCall& other) const {
  if (kind != other.kind) return false;
  if (kind == TKind::kShow) return board == other.board;
  return c == other.c && r == other.r && colour == other.colour;
}

// The kind stays at its default, kShow.
TViewCall Show(const TBoard& board) {
  TViewCall call;
  call.board = board;
  return call;
}

TViewCall Colour(int c, int r, TColor colour) {
  TViewCall call;
  call.kind = TViewCall::TKind::kColour;
  call.c = c;
  call.r = r;
  call.colour = colour;
  return call;
}

void PrintTo(const TViewCall& call, std::ostream* out) {
  if (call.kind == TViewCall::TKind::kShow) {
    *out << "ShowBoard\n" << GridText(call.board);
    return;
  }
  *out << "SetCellColor(" << call.c << ", " << call.r << ", "
       << (call.colour == kRed     ? "red"
           : call.colour == kBlack ? "black"
                                   : "other")
       << ")";
}

void TCallLog::ShowBoard(const TBoard& board) { calls_.push_back(Show(board)); }

void TCallLog::SetCellColor(int c, int r, TColor colour) { calls_.push_back(Colour(c, r, colour)); }

int TCallLog::ShowCount() const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const TViewCall& call) {
    return call.kind == TViewCall::TKind::kShow;
  }));
}

// There are just two kinds, so whatever is not a show is a colour call.
int TCallLog::ColourCount() const { return static_cast<int>(calls_.size()) - ShowCount(); }

TBoard TCallLog::LastShown() const {
  // Searches from the end, passing over colour calls made after the last board.
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    if (call->kind == TViewCall::TKind::kShow) return call->board;
  }
  return TBoard();
}

}  // namespace nonagrid::test
