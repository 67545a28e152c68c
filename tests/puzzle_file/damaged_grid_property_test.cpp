// Damage one grid of five, in every grid format and with every kind of space between grids
// the format can tell apart, and every other grid must still be read as itself at its own
// line: a damaged grid never shifts the next one nor makes up a puzzle.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/puzzle_file/read_events.h"

namespace nonagrid::test {
namespace {

using TRowCells = std::vector<char>;  // one row's cells, '.' empty; a damaged row has 8 or 10

// Five puzzles, none keeping the givens of the one before: a solved grid with its digits
// renamed, and a different pattern of cells emptied in each.
std::vector<std::string> Puzzles() {
  const std::string solved =
      "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
  std::vector<std::string> puzzles;
  for (int p = 0; p < 5; ++p) {
    std::string puzzle;
    for (std::size_t i = 0; i < solved.size(); ++i) {
      // Shifts each digit by 2p, wrapping after 9: in the second puzzle 4 becomes 6 and 8 becomes
      // 1. Renaming digits keeps a solved grid valid.
      const char digit = static_cast<char>('1' + (solved[i] - '1' + p * 2) % 9);
      // Keeps two cells of every five, at places that move with p: 0 and 3 of each five in the
      // first puzzle, 1 and 4 in the second. A row taken from a neighbouring grid therefore shows
      // up in the result.
      puzzle += (i * 7 + static_cast<std::size_t>(p) * 3) % 5 < 2 ? digit : '.';
    }
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

std::string JoinCells(const TRowCells& cells, const std::string& between,
                      const std::string& everyThird, char empty) {
  std::string line;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    // The separator depends on the position alone, so a row of 10 cells gets a fourth group, as in
    // "|123|456|789|1|", and a row of 8 a short third one.
    if (c > 0) line += c % 3 == 0 ? everyThird : between;
    line += cells[c] == '.' ? empty : cells[c];
  }
  return line;
}

struct TFormat {
  const char* name;
  std::function<std::string(const TRowCells&)> row;
  std::string top, bandBreak, bottom;  // lines, each with its LF, or nothing
  // The empty string, grids directly after each other, is listed just for the formats whose border
  // lines mark where a grid ends.
  std::vector<std::string> spaces;     // between grids: what the format tells apart
};

std::vector<TFormat> Formats() {
  return {
      {"rows",
       [](const TRowCells& c) { return JoinCells(c, "", "", '.'); },
       "",
       "",
       "",
       {"Grid\n", "\n"}},
      {"ss",
       [](const TRowCells& c) { return "|" + JoinCells(c, "", "|", '.') + "|"; },
       "*-----------*\n",
       "|---+---+---|\n",
       "*-----------*\n",
       {"Grid\n", "\n", ""}},
      {"boxed",
       [](const TRowCells& c) { return "| " + JoinCells(c, " ", " | ", '.') + " |"; },
       "+-------+-------+-------+\n",
       "+-------+-------+-------+\n",
       "+-------+-------+-------+\n",
       {"Grid\n", "\n", ""}},
      {"spaced",
       [](const TRowCells& c) { return JoinCells(c, " ", "  ", '0'); },
       "",
       "\n",
       "",
       {"Grid\n", "\n"}},
      {"commas",
       [](const TRowCells& c) { return JoinCells(c, ",", ",", '0'); },
       "",
       "",
       "",
       {"Grid\n", "\n"}},
  };
}

// The first two change the number of rows in the grid, the last two the number of cells in one
// row.
enum class TDamage { kDrop, kDouble, kCut, kLengthen };

struct TWritten {
  std::string text;
  std::vector<std::string> expected;  // the undamaged grids' events
  // Lines count from 1. First and last include the grid's borders but not the space around it.
  std::int64_t damagedFirst = 0, damagedLast = 0, damagedRow = 0;
};

TWritten Write(const TFormat& format, const std::string& space, int damagedGrid, int damagedRow,
               TDamage damage) {
  TWritten written;
  // Counts the lines finished so far, so the next text starts at line + 1. This holds because
  // every text added is empty or ends with a LF.
  std::int64_t line = 0;
  const auto add = [&](const std::string& text) {
    written.text += text;
    line += std::count(text.begin(), text.end(), '\n');
  };
  const std::vector<std::string> puzzles = Puzzles();
  for (int g = 0; g < 5; ++g) {
    if (g > 0) add(space);
    const bool damaged = g == damagedGrid;
    // Taken after the space and before the top border, so that a fault reported in the space falls
    // outside the range.
    if (damaged) written.damagedFirst = line + 1;
    add(format.top);
    std::int64_t firstRow = 0;
    for (int r = 0; r < 9; ++r) {
      TRowCells cells(puzzles[g].begin() + r * 9, puzzles[g].begin() + r * 9 + 9);
      int copies = 1;
      if (damaged && r == damagedRow) {
        // For a dropped row this is the line where it would have stood; the test uses the number
        // only for cut and lengthened rows.
        written.damagedRow = line + 1;
        if (damage == TDamage::kDrop) copies = 0;
        if (damage == TDamage::kDouble) copies = 2;
        if (damage == TDamage::kCut) cells.erase(cells.begin() + 4);
        if (damage == TDamage::kLengthen) cells.insert(cells.begin() + 4, '5');
      }
      for (int copy = 0; copy < copies; ++copy) {
        if (firstRow == 0) firstRow = line + 1;
        add(format.row(cells) + "\n");
      }
      // The break is written even if the row before it was dropped, so the damage stays confined
      // to that row.
      if (r == 2 || r == 5) add(format.bandBreak);
    }
    add(format.bottom);
    if (damaged) written.damagedLast = line;
    if (!damaged) written.expected.push_back(std::to_string(firstRow) + ":" + puzzles[g]);
  }
  return written;
}

const char* DamageName(TDamage damage) {
  switch (damage) {
    case TDamage::kDrop:
      return "dropped";
    case TDamage::kDouble:
      return "doubled";
    case TDamage::kCut:
      return "cut";
    case TDamage::kLengthen:
      return "lengthened";
  }
  // Reached by no listed value, but the function has to return something after the switch.
  return "";
}

TEST(DamagedGrid, LeavesEveryOtherGridReadAsItselfAtItsLine) {
  int cases = 0;
  for (const TFormat& format : Formats()) {
    for (const std::string& space : format.spaces) {
      for (const TDamage damage :
           {TDamage::kDrop, TDamage::kDouble, TDamage::kCut, TDamage::kLengthen}) {
        // The first, a middle and the last grid: damage with no grid before it, with grids on both
        // sides, and with none after it.
        for (const int grid : {0, 2, 4}) {
          for (int row = 0; row < 9; ++row) {
            const TWritten written = Write(format, space, grid, row, damage);
            // The format is not passed on, so it has to be recognised in spite of the damage.
            const std::vector<std::string> events = ReadEvents(written.text, TTextFormat::kAuto);
            std::vector<std::string> puzzles;
            std::vector<std::int64_t> faults;
            for (const std::string& event : events) {
              // An event with a colon is a puzzle, "line:cells"; the others are faults and start
              // with their line number.
              if (event.find(':') != std::string::npos) {
                puzzles.push_back(event);
              } else {
                faults.push_back(std::stoll(event));
              }
            }
            const std::string where = std::string(format.name) + ", space \"" + space +
                                      "\", grid " + std::to_string(grid) + " row " +
                                      std::to_string(row) + " " + DamageName(damage) + "\n" +
                                      written.text;
            ++cases;
            // Comparing whole lists also catches a puzzle made up from the damaged grid, a missing
            // one and a wrong order.
            EXPECT_EQ(puzzles, written.expected) << where;
            EXPECT_FALSE(faults.empty()) << where;
            for (const std::int64_t fault : faults) {
              EXPECT_GE(fault, written.damagedFirst) << where;
              EXPECT_LE(fault, written.damagedLast) << where;
            }
            // A row of 8 or 10 cells is wrong by itself, so one fault must name its very line.
            // After a dropped or doubled row every row left has 9 cells, and a fault anywhere in
            // the grid will do.
            if (damage == TDamage::kCut || damage == TDamage::kLengthen) {
              EXPECT_NE(std::find(faults.begin(), faults.end(), written.damagedRow), faults.end())
                  << where;
            }
          }
        }
      }
    }
  }
  // Spaces per format, times damages, grids and rows: 12 * 4 * 3 * 9 = 1296. A new format or space
  // must be added here too, and a loop that runs short fails.
  EXPECT_EQ(cases, (2 + 3 + 3 + 2 + 2) * 4 * 3 * 9);
}

}  // namespace
}  // namespace nonagrid::test
