// Why a cell of a board the search showed is what it is, in the words of nonagrid-solve
// --explain (engine/fact_words.h), one fact a line: a given; a cell fixed by a reduction, as
// the last digit left or the only place for its digit; a digit tried on the guessed cell,
// with why that cell was chosen; the candidates an open cell holds, and whether the search
// guesses on it next; a dead end the cell is part of.
#pragma once

#include <cstdint>
#include <string>

#include "timeline/search_history.h"

namespace nonagrid {

// step: one the history holds.
std::string CellReason(const TSearchHistory& history, std::int64_t step, int c, int r);

}  // namespace nonagrid
