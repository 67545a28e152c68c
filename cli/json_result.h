// The JSON objects nonagrid-solve --json prints, one a line, for programs to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/result_line.h"
#include "engine/board.h"
#include "engine/solve_view.h"

namespace nonagrid {

// {"puzzle":P,"board":B,"solved":true|false}, P the puzzle as read and B the last board the
// search showed (both as the result line writes boards), with stats "steps" and "guesses",
// when counted "solutions" and "count_limit_reached" (whether the count stopped at its
// limit, so that there may be more), then LF.
void AppendJsonResult(std::string& out, const TBoard& puzzle, const TResultFacts& facts,
                      bool stats);

// "\"file\":F,\"line\":L," for right after the opening brace of a result.
std::string JsonPlaceFields(std::string_view file, std::int64_t line);

// {"puzzle":P}, with rating "steps" and "guesses", then LF.
void AppendJsonPuzzle(std::string& out, const TBoard& puzzle, const TSearchOutcome* rating);

// text with every byte that is not part of a well-formed UTF-8 sequence written as \xHH:
// JSON holds only Unicode text, and a file name may be any bytes.
std::string Utf8Text(std::string_view text);

}  // namespace nonagrid
