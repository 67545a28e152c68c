#include "engine/solve.h"

#include <array>
#include <cstdint>

#include "engine/digit_sets.h"
#include "engine/reduce.h"
#include "engine/solve_digit_sets.h"
#include "engine/units.h"

namespace nonagrid {

bool IsContradictory(const TBoard& board) {
  std::array<std::uint16_t, kUnitCount> seen{};
  for (int index = 0; index < kCellCount; ++index) {
    const std::string_view cell = board.At(index);
    if (cell.empty()) return true;
    if (cell.size() > 1) continue;
    if (cell[0] < '1' || cell[0] > '9') return true;
    const auto digit = static_cast<std::uint16_t>(1u << (cell[0] - '1'));
    for (const std::uint8_t unit : kUnits.of[index]) {
      if (seen[unit] & digit) return true;
      seen[unit] |= digit;
    }
  }
  return false;
}

std::pair<int, int> ChooseCell(const TBoard& board) {
  int best = kMaxCandidates + 1;
  std::pair<int, int> chosen{0, 0};
  for (int c = 1; c <= kBoardSide; ++c) {
    for (int r = 1; r <= kBoardSide; ++r) {
      const int length = board.Length(c, r);
      if (length > 1 && length < best) {
        chosen = {c, r};
        best = length;
      }
    }
  }
  return chosen;
}

bool SolveStepByStep(const TBoard& board, TSolveView& view) {
  TBoard work = board;
  ReduceStepByStep(work);
  view.ShowBoard(work);
  if (IsContradictory(work)) return false;
  // With no emptied cell left, a board without an open cell is complete.
  const auto [c, r] = ChooseCell(work);
  if (c == 0) return true;

  view.SetCellColor(c, r, kRed);
  const std::string candidates(work.Cell(c, r));
  for (const char digit : candidates) {
    work.SetCell(c, r, std::string_view(&digit, 1));
    view.ShowBoard(work);
    if (SolveStepByStep(work, view)) return true;
    view.SetCellColor(c, r, kBlack);
    // The next digit is tried on the board as it was given, not on the reduced one.
    work = board;
    view.ShowBoard(work);
  }
  view.SetCellColor(c, r, kBlack);
  return false;
}

bool Solve(const TBoard& board, TSolveView& view) {
  TDigitSets sets;
  if (ToDigitSets(board, sets)) return SolveDigitSets(sets, view);
  return SolveStepByStep(board, view);
}

namespace {

// Keeps what SolveUnwatched reports of a search carried out with a view.
class TOutcomeView final : public TSolveView {
 public:
  TOutcomeView(TSearchTicker& ticker, TSearchOutcome& outcome)
      : ticker_(ticker), outcome_(outcome) {}

  void ShowBoard(const TBoard& board) override {
    outcome_.lastBoard = board;
    ++outcome_.boards;
    if (afterBlack_) ++showsAfterBlack_;
    afterBlack_ = false;
    ticker_.Tick();
  }
  void SetCellColor(int, int, TColor colour) override { afterBlack_ = colour == kBlack; }

  // A level shows its board once on entry, once for each digit it tries (just before
  // descending) and once after each failed descent, right after turning the cell black.
  // So boards = 1 + 2 * guesses + the boards that directly follow a black colour.
  std::int64_t Guesses() const { return (outcome_.boards - 1 - showsAfterBlack_) / 2; }

 private:
  TSearchTicker& ticker_;
  TSearchOutcome& outcome_;
  std::int64_t showsAfterBlack_ = 0;
  bool afterBlack_ = false;
};

}  // namespace

TSearchOutcome SolveUnwatched(const TBoard& board, TSearchTicker& ticker) {
  TDigitSets sets;
  if (ToDigitSets(board, sets)) return SolveDigitSetsUnwatched(sets, ticker);
  TSearchOutcome outcome;
  TOutcomeView view(ticker, outcome);
  outcome.solved = SolveStepByStep(board, view);
  outcome.guesses = view.Guesses();
  return outcome;
}

}  // namespace nonagrid
