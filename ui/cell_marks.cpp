/*
 * Turns a candidate string into digit bits, skipping other characters.
 */
#include "ui/cell_marks.h"

namespace nonagrid {

TCellMarks MarksOf(std::string_view candidates) {
  TCellMarks marks;
  if (candidates.size() == 1) return marks;
  for (const char candidate : candidates) {
    if (candidate >= '1' && candidate <= '9')
      marks.candidates |= TDigitSet(1u << (candidate - '0'));
  }
  // An empty string skips the loop and so counts as dead.
  marks.dead = marks.candidates == 0;
  return marks;
}

}  // namespace nonagrid
