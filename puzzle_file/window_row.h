// One row of the window's grid file, by the rules Load reads it with.
#pragma once

#include <string>
#include <string_view>

#include "engine/cell_texts.h"
#include "puzzle_file/file_error.h"

namespace nonagrid {

// Some editors start a UTF-8 file with a byte order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether line is a row as the window writes it: 9 characters, each a space or a digit.
bool IsWindowRow(std::string_view line);

// Reads line, row r (1-9) without its line end, into texts: kFileFormat unless it is exactly
// 9 characters long, then kInvalidCharacter for a character other than a space or a digit.
// A 0 is an empty cell, as the window can type none: zero is set when one was read.
TFileError ReadWindowRow(std::string_view line, int r, TCellTexts& texts, bool& zero);

// What row r was wanted to be, for a fault ReadWindowRow gave: "(row 6 has 8 characters, a
// row has 9)", "(row 2, column 4 holds 'x'; a cell is a space or a digit)".
std::string WindowRowFaultDetail(std::string_view line, int r);

}  // namespace nonagrid
