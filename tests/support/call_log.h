// A view that keeps every call the search makes, for comparing with the calls expected.
#pragma once

#include <ostream>
#include <vector>

#include "engine/solve.h"

namespace nonagrid::test {

struct TViewCall {
  enum class TKind { kShow, kColour };
  TKind kind = TKind::kShow;
  TBoard board;  // kShow only
  int c = 0;     // kColour only
  int r = 0;
  TColor colour = 0;

  bool operator==(const TViewCall& other) const;
};

TViewCall Show(const TBoard& board);
TViewCall Colour(int c, int r, TColor colour);

void PrintTo(const TViewCall& call, std::ostream* out);

class TCallLog : public TSolveView {
 public:
  void ShowBoard(const TBoard& board) override;
  void SetCellColor(int c, int r, TColor colour) override;

  const std::vector<TViewCall>& Calls() const { return calls_; }
  int ShowCount() const;
  int ColourCount() const;
  // The board of the last ShowBoard call; an emptied board when there was none.
  TBoard LastShown() const;

 private:
  std::vector<TViewCall> calls_;
};

}  // namespace nonagrid::test
