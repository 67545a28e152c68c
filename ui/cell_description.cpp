/*
 * Puts a cell's look into one phrase: the first test that matches decides the wording.
 */
#include "ui/cell_description.h"

#include <QStringList>

#include "ui/cell_edit.h"

namespace nonagrid {
namespace {

QString Candidates(TDigitSet candidates) {
  QStringList digits;
  for (int digit = 1; digit <= 9; ++digit) {
    // Bits 2, 6 and 8 set (0x144) give "candidates 2 6 8".
    if (candidates & (1u << digit)) digits.append(QString::number(digit));
  }
  return QStringLiteral("candidates ") + digits.join(QLatin1Char(' '));
}

}  // namespace

// The checks go in the order the board draws them: a dead end hides everything else.
QString CellDescription(const TCellEdit& cell) {
  const QString text = cell.text();
  if (cell.ShowsDeadEnd()) return QStringLiteral("no digit left");
  // Must come before the blank test, since only a blank cell shows candidates.
  if (const TDigitSet shown = cell.ShownCandidates(); shown != 0) return Candidates(shown);
  if (text == QLatin1String(" ")) return QStringLiteral("empty");
  // Empty text has already returned as a dead end, so this means several characters.
  if (text.size() != 1) return QStringLiteral("holds ") + text;
  if (cell.ShowsGuess()) return QStringLiteral("guessing ") + text;
  if (cell.ShowsGivenDigit()) {
    return QStringLiteral("given ") + text +
           (cell.ShowsBroken() ? QStringLiteral(", against the rules") : QString());
  }
  return text + QStringLiteral(" written by the search");
}

}  // namespace nonagrid
