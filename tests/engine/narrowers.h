// Every narrowing the searches run, in one list, so that each test of narrowing runs over
// all of them: the string search's ReduceStrings, and the two the digit-set search uses.
#pragma once

#include <ostream>
#include <span>

#include "engine/board.h"

namespace nonagrid::test {

// What a narrowing left.
struct TNarrowed {
  TBoard board;
  // False when the narrowing stopped at a contradiction and left a board nobody looks at.
  bool boardKept = true;
  // The narrowing's own word on whether the board can still be completed.
  bool possible = true;
};

struct TNarrower {
  const char* name;
  // Whether it takes the board at all.
  bool (*takes)(const TBoard&);
  TNarrowed (*narrow)(const TBoard&);
};

inline void PrintTo(const TNarrower& narrower, std::ostream* out) { *out << narrower.name; }

// ReduceStrings first, the yardstick of the others.
std::span<const TNarrower> Narrowers();

}  // namespace nonagrid::test

namespace nonagrid::test {

// Whether the narrowing of board leaves expected, the board ReduceStrings leaves (or one
// derived by hand): the same board, or a stop where expected is contradictory, and its word
// on the board right. Adds a failure where it does not.
bool NarrowsTo(const TNarrower& narrower, const TBoard& board, const TBoard& expected);

}  // namespace nonagrid::test
