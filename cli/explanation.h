// The search told in words, one fact a line, from the calls it makes to its view: the
// cells each reduction fixed and why, the cell chosen to guess on, each digit tried, each
// dead end and its cause, each return to an earlier choice, and the outcome. Cells are
// named r1c1 to r9c9, row first; a line is indented two spaces for every guess the search
// stands on.
//
//   r1c3 = 4: last digit left
//   r2c5 = 7: only place for 7 in box 2
//   guess on r4c5 (279): fewest candidates, first of 3 in column order
//   try r4c5 = 2
//     dead end: r7c7 has no digit left
//   back to r4c5: 2 failed
//   try r4c5 = 7
//     ...
//   solved: <the last board shown, as on the result line>
//
// The lines of a board come when it is shown, and the dead end of a level when the search
// goes back from it, so the words follow the search call for call.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/reduction_facts.h"

namespace nonagrid {

class TExplanation {
 public:
  // start: the board the search is given.
  explicit TExplanation(const TBoard& start);

  // Each appends to out the lines the call gives.
  void Shown(const TBoard& board, std::string& out);
  void Coloured(int c, int r, TColor colour, std::string& out);
  // After the search returned: the last lines and the outcome with the last board shown.
  void Ended(bool solved, std::string& out);

 private:
  // Where a level of the search stands, told by the calls it has made so far.
  enum class TStage {
    kEntering,    // its board, reduced, is shown next
    kReduced,     // it was shown: a guess, a dead end or the solution follows
    kTrying,      // its cell's next digit is shown, or none is left
    kChildEnded,  // the level below failed: the cell turns black next
    kRestoring,   // the level's board as given is shown next
  };

  struct TLevel {
    TStage stage = TStage::kEntering;
    int c = 0;
    int r = 0;
    char tried = 0;
  };

  void Reduced(const TBoard& board, std::string& out);
  void Chose(int c, int r, std::string& out);
  void Tried(const TBoard& board, std::string& out);
  void WentBack(std::string& out);
  void TurnedBlack(std::string& out);
  void DeadEnd(std::string& out);
  void Exhausted(std::string& out);
  // out, with a line started at the depth of the current level.
  std::string& Indented(std::string& out) const;

  std::vector<TLevel> levels_;
  TBoard last_;  // the last board shown, or the start
  std::vector<TFix> fixes_;
};

}  // namespace nonagrid
