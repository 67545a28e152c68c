/*
 * Reads formats in which a line stands on its own, so no state passes from one line to the next.
 * Take chooses the reader by format, and Give turns its result into a puzzle, a fault or nothing
 * in out_.
 */
#include "puzzle_file/line_grammar.h"

#include <string>
#include <utility>

#include "puzzle_file/text_line_reader.h"
#include "puzzle_file/text_shape.h"

namespace nonagrid {

void TLineGrammar::Take(std::string_view raw, std::int64_t number) {
  const std::string_view text = Trimmed(raw);
  if (text.empty() || text.front() == '#') return;
  switch (format_) {
    case TTextFormat::kOpenSudoku:
      ReadGameData(text, [&](const TLinePuzzle& read) { Give(read, number, text); });
      return;
    case TTextFormat::kHodoku:
      Give(ReadLibraryLine(text), number, text);
      return;
    default:
      // Unlike the other readers this one gets the untrimmed line, so spaces at its ends still
      // reach it; text serves only the checks in Give.
      Give(ReadPlainLine(raw), number, text);
      return;
  }
}

void TLineGrammar::TakeTooLong(std::int64_t number) {
  AddNotAPuzzle(out_, number, TTextLineReader::TooLongWanted());
}

void TLineGrammar::Give(TLinePuzzle read, std::int64_t number, std::string_view text) {
  switch (read.kind) {
    case TLinePuzzleKind::kPuzzle:
    case TLinePuzzleKind::kCandidates: {
      TReadItem& puzzle = out_.emplace_back();
      puzzle.line = number;
      puzzle.cells = read.cells;
      puzzle.candidates = std::move(read.candidates);
      return;
    }
    case TLinePuzzleKind::kDamaged:
      AddNotAPuzzle(out_, number, read.wanted);
      return;
    case TLinePuzzleKind::kNone:
      // Lines without a game are normal in XML, as are titles and frames elsewhere; reporting them
      // would bury the real faults.
      if (format_ == TTextFormat::kOpenSudoku || HasWord(text) || AllOf(text, IsFrameCharacter)) {
        return;
      }
      AddNotAPuzzle(out_, number,
                    format_ == TTextFormat::kHodoku ? "a library line is :type:candidates:81 cells:"
                                                    : "a puzzle is 81 cells on one line");
      return;
  }
}

}  // namespace nonagrid
