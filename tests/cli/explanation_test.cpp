// nonagrid-solve --explain: the words it gives for searches worked out by hand, and held to
// every view call of the search on many puzzles and random boards.
#include "cli/explanation.h"

#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/board_text.h"
#include "cli/solve_puzzle.h"
#include "cli_test_support.h"
#include "tests/support/call_log.h"
#include "tests/support/random_boards.h"

namespace nonagrid::test {
namespace {

// Statistics are on so that the result line ends in steps= and guesses=, which the tests compare
// with the lines they count.
TOutputOptions Explained(bool trace = false) {
  TOutputOptions options;
  options.trace = trace;
  options.explain = true;
  options.stats = true;
  return options;
}

// The solved grid with 18 cells opened; it has more than one solution. Worked by hand, e.g.:
// row 1 lacks only 7, so r1c9 = 7; after r5c5 = 6 and r6c5 = 8, row 6 lacks only 9 at r6c6
// while column 6 lacks only 8 there, a dead end; after r6c5 = 9 and r7c5 = 1, row 5 leaves
// r5c6 4 or 8 and box 5 leaves 4 or 9: the guess is on the first cell of two candidates
// column by column, and the 4 completes the grid.
TEST(Explanation, TellsAHandWorkedSearchLineByLine) {
  // The 81 cells run row by row, nine characters to a row, with '.' for an open cell: the first
  // nine, 48392165., leave r1c9 open.
  const std::string puzzle =
      "48392165.9673458.125187.4.3548132.7.7295...3.1.67..2.5.7...95..81.2.376.695..73.2";
  // With several solutions to the puzzle, this one depends on the order of the search, for
  // instance on 6 being tried before 8 on r5c5. A change of that order changes the expected grid.
  const std::string solution =
      "483921657967345821251876493548132976729564138136798245372619584814253769695487312";
  // Two more spaces of indent mark each guess still open. Four cells are guessed on but five
  // digits tried, since r6c5 takes 8 and then 9, hence guesses=5. The 12 steps match the boards
  // shown: one for the start, two for each of the five tries and one for going back to r6c5.
  const std::vector<std::string> expected = {
      "r1c9 = 7: last digit left",
      "r2c8 = 2: last digit left",
      "r3c6 = 6: last digit left",
      "r3c8 = 9: last digit left",
      "r4c7 = 9: last digit left",
      "r4c9 = 6: last digit left",
      "r5c7 = 1: last digit left",
      "r6c2 = 3: last digit left",
      "r7c1 = 3: last digit left",
      "r8c3 = 4: last digit left",
      "r8c5 = 5: last digit left",
      "r8c9 = 9: last digit left",
      "r9c4 = 4: last digit left",
      // Columns 3 and 4 leave r7c3 2 or 4 and r7c4 4 or 6 until r8c3 = 4 and r9c4 = 4.
      "r7c3 = 2: last digit left",
      "r7c4 = 6: last digit left",
      "guess on r5c5 (68): fewest candidates, first of 10 in column order",
      "try r5c5 = 6",
      "  guess on r6c5 (89): fewest candidates, first of 9 in column order",
      "  try r6c5 = 8",
      "    r5c6 = 4: last digit left",
      "    r5c9 = 8: last digit left",
      "    r6c8 = 4: last digit left",
      "    r7c5 = 1: last digit left",
      "    r7c8 = 8: last digit left",
      "    r7c9 = 4: last digit left",
      "    r9c8 = 1: last digit left",
      "    dead end: r6c6 has no digit left",
      "  back to r6c5: 8 failed",
      "  try r6c5 = 9",
      "    guess on r7c5 (18): fewest candidates, first of 8 in column order",
      "    try r7c5 = 1",
      "      r9c5 = 8: last digit left",
      "      r9c8 = 1: last digit left",
      "      guess on r5c6 (48): fewest candidates, first of 6 in column order",
      "      try r5c6 = 4",
      "        r5c9 = 8: last digit left",
      "        r6c6 = 8: last digit left",
      "        r6c8 = 4: last digit left",
      "        r7c8 = 8: last digit left",
      "        r7c9 = 4: last digit left",
      "solved: " + solution,
      solution + " solved steps=12 guesses=5",
  };
  EXPECT_EQ(Lines(SolvePuzzle(BoardFromPuzzle(puzzle), Explained()).text), expected);
}

struct TWholeCase {
  const char* name;
  TBoard board;
  // Empty when the grid is complete as given, since there is then nothing to explain.
  std::string words;  // before the outcome line
  std::string last;   // the last board shown
  bool solved;
};

class ExplanationOfAShortSearch : public ::testing::TestWithParam<TWholeCase> {};

TEST_P(ExplanationOfAShortSearch, IsWhole) {
  const TWholeCase& test = GetParam();
  // Explained() is not used here because it turns statistics on; without them the result line ends
  // right after the verdict.
  TOutputOptions options;
  options.explain = true;
  const std::string outcome = test.solved ? "solved" : "no solution";
  const std::string verdict = test.solved ? " solved\n" : " unsolved\n";
  // The last board appears twice, once after the outcome and once at the head of the result line.
  // An unsolved board reads "no solution" in the first and "unsolved" in the second.
  EXPECT_EQ(SolvePuzzle(test.board, options).text,
            test.words + outcome + ": " + test.last + "\n" + test.last + verdict);
}

const std::string kSolved(kSolvedGrid);
// A cell is written as '.' whether it has several candidates or none, so this is also how a corner
// holding "00" is shown.
const std::string kOpenCorner = WithCell(kSolvedGrid, 1, 1, '.');

// WithCell and the cells given to With take the column first, while the words put the row first:
// the cell {4, 6, ""} is told as r6c4. In EveryGuessFails the equal characters of "00" count as
// two candidates, so 0 is tried twice. No "first of" follows that guess, as no other cell is open.
INSTANTIATE_TEST_SUITE_P(
    Boards, ExplanationOfAShortSearch,
    ::testing::Values(
        TWholeCase{"FullGrid", BoardFromPuzzle(kSolvedGrid), "", kSolved, true},
        TWholeCase{"TwoFivesInAColumn", BoardFromPuzzle(WithCell(kSolvedGrid, 1, 5, '5')),
                   "dead end: r4c1 and r5c1 both hold 5\n", WithCell(kSolvedGrid, 1, 5, '5'),
                   false},
        TWholeCase{"GivenZero", With(BoardFromPuzzle(kSolvedGrid), {{9, 9, "0"}}),
                   "dead end: r9c9 holds 0, not a digit 1-9\n", WithCell(kSolvedGrid, 9, 9, '0'),
                   false},
        TWholeCase{"EmptiedCell", With(BoardFromPuzzle(kSolvedGrid), {{4, 6, ""}}),
                   "dead end: r6c4 has no digit left\n", WithCell(kSolvedGrid, 4, 6, '.'), false},
        // Both digits of "00" fail; the last board shown is the one given.
        TWholeCase{"EveryGuessFails", With(BoardFromPuzzle(kSolvedGrid), {{1, 1, "00"}}),
                   "guess on r1c1 (00): fewest candidates\n"
                   "try r1c1 = 0\n"
                   "  dead end: r1c1 holds 0, not a digit 1-9\n"
                   "back to r1c1: 0 failed\n"
                   "try r1c1 = 0\n"
                   "  dead end: r1c1 holds 0, not a digit 1-9\n"
                   "back to r1c1: 0 failed\n"
                   "no digit left to try on r1c1\n",
                   kOpenCorner, false},
        // The 8/6 rectangle over r1c2, r1c7, r2c2, r2c7: the first guess completes the grid
        // on the other of its two solutions.
        TWholeCase{
            "OneGuess",
            BoardFromPuzzle(WithCell(WithCell(WithCell(WithCell(kSolvedGrid, 2, 1, '.'), 7, 1, '.'),
                                              2, 2, '.'),
                                     7, 2, '.')),
            "guess on r1c2 (68): fewest candidates, first of 4 in column order\n"
            "try r1c2 = 6\n"
            "  r1c7 = 8: last digit left\n"
            "  r2c2 = 8: last digit left\n"
            "  r2c7 = 6: last digit left\n",
            WithCell(WithCell(WithCell(WithCell(kSolvedGrid, 2, 1, '6'), 7, 1, '8'), 2, 2, '8'), 7,
                     2, '6'),
            true}),
    TCaseName());

// A level's fixes told again, one by one, from the board the level was given: a cell told
// fixed holds its digit; any other cell what it held then without the digits of the fixed
// cells that share a unit with it. Units are told apart by their names alone.
class TReplay {
 public:
  // Cells given with a single character are fixed from the start, whatever that character is. A
  // cell given empty or with several stays 0 in fixed_, the mark for not fixed.
  explicit TReplay(const TBoard& given) : given_(given) {
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) {
        if (given.Length(c, r) == 1) fixed_[c - 1][r - 1] = given.Cell(c, r)[0];
      }
    }
  }

  // Boxes are numbered from 1 to 9, left to right and then down: for column 5, row 8 the sum is 7
  // / 3 * 3 + 4 / 3 + 1 = 8.
  static std::string Unit(const std::string& kind, int c, int r) {
    const int number = kind == "row" ? r : kind == "column" ? c : (r - 1) / 3 * 3 + (c - 1) / 3 + 1;
    return kind + " " + std::to_string(number);
  }
  // Tells whether two different cells share a unit. The table for all pairs is built once, on the
  // first call, because Candidates asks 81 times for each open cell and building the names each
  // time would be slow.
  static bool Peers(int c, int r, int cc, int rr) {
    static const std::vector<bool> peers = [] {
      std::vector<bool> table(81 * 81);
      for (int i = 0; i < 81 * 81; ++i) {
        const int c1 = i / 729 + 1, r1 = i / 81 % 9 + 1, c2 = i / 9 % 9 + 1, r2 = i % 9 + 1;
        for (const char* kind : {"row", "column", "box"}) {
          // An index is 81 times the first cell's number plus the second's, so it is a multiple of
          // 82 exactly when both are the same cell: cell 5 with itself gives 410 = 5 * 82. A cell
          // is thus never its own peer.
          table[i] = table[i] || (Unit(kind, c1, r1) == Unit(kind, c2, r2) && i % 82 != 0);
        }
      }
      return table;
    }();
    // Packs the cells the way the table unpacks them, column before row: column 2, row 1 with
    // column 1, row 2 gives 9 * 81 + 1 = 730.
    return peers[((c - 1) * 9 + r - 1) * 81 + (cc - 1) * 9 + rr - 1];
  }

  // Worked out anew from the given board on each call, so that it reflects exactly the fixes told
  // so far. Being a set, the result holds a repeated character once.
  std::set<char> Candidates(int c, int r) const {
    if (const char value = fixed_[c - 1][r - 1]) return {value};
    const std::string_view held = given_.Cell(c, r);
    std::set<char> left(held.begin(), held.end());
    for (int cc = 1; cc <= 9; ++cc) {
      for (int rr = 1; rr <= 9; ++rr) {
        // A peer not yet fixed passes the character with value 0 here, which is no digit, so no
        // candidate digit is lost.
        if (Peers(c, r, cc, rr)) left.erase(fixed_[cc - 1][rr - 1]);
      }
    }
    return left;
  }

  // No other cell of the unit can hold digit.
  bool OnlyPlace(int c, int r, char digit, const std::string& unit) const {
    for (int cc = 1; cc <= 9; ++cc) {
      for (int rr = 1; rr <= 9; ++rr) {
        const bool inUnit = Unit(unit.substr(0, unit.find(' ')), cc, rr) == unit;
        // Fixed cells count too, through the one digit Candidates returns for them: a digit
        // already placed in the unit has no only place elsewhere.
        if (inUnit && (cc != c || rr != r) && Candidates(cc, rr).contains(digit)) return false;
      }
    }
    return true;
  }

  // False for a cell that was given empty or with one character and for one already told, so
  // telling the same fix twice is noticed.
  bool Open(int c, int r) const { return fixed_[c - 1][r - 1] == 0 && given_.Length(c, r) > 1; }
  void Fix(int c, int r, char digit) { fixed_[c - 1][r - 1] = digit; }

 private:
  TBoard given_;
  // Indexed by column and then row, both less one; 0 stands for not fixed.
  std::array<std::array<char, 9>, 9> fixed_{};
};

// Walks the trace and the words of one search, as --trace --explain interleaves them, beside
// the view calls of the same search with every board whole, and checks every line of words
// against the calls around it.
class TExplanationChecker {
 public:
  // current_ begins as the board handed to the search, so the first board shown is compared with
  // it. The calls are held by reference and must outlive the checker.
  TExplanationChecker(const TBoard& start, const std::vector<TViewCall>& calls)
      : current_(start), calls_(calls) {}

  void Check(const std::string& text) {
    const std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());
    // Stops before the last line, which is the result line and is checked after the loop.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      line_ = lines[i];
      if (line_.starts_with("show ") || line_.starts_with("color ")) {
        Call();
      } else {
        Words();
      }
      // After a failure the position in the calls can no longer be relied on, and an ASSERT in a
      // helper leaves only that helper. Stopping here keeps one mistake from setting off a string
      // of others.
      if (::testing::Test::HasFailure()) return;
    }
    // Other levels are closed by the call that follows them; the last one has no such call and is
    // closed here.
    EndOfLevel();
    EXPECT_EQ(next_, calls_.size()) << "calls left unexplained";
    const std::string& result = lines.back();
    // The leading space matters: " unsolved" contains "solved" but does not start with " solved".
    const bool solved = result.substr(kBoardTextLength).starts_with(" solved");
    EXPECT_EQ(outcome_, (solved ? "solved: " : "no solution: ") + BoardText(current_));
    EXPECT_EQ(result.substr(0, kBoardTextLength), BoardText(current_));
    EXPECT_TRUE(result.ends_with(" guesses=" + std::to_string(tries_))) << result;
    // Each red cell needs its guess line, and each board shown right after a black cell its "back
    // to" line. Comparing the totals finds a line left out, which the checks on single lines
    // cannot see.
    EXPECT_EQ(guesses_, reds_);
    EXPECT_EQ(backs_, showsAfterBlack_);
  }

 private:
  // Returns column and row, the reverse of the text: r6c4 gives {4, 6}. The text must start at the
  // r and have at least four characters.
  static std::pair<int, int> CellAt(std::string_view text) {
    return {text[3] - '0', text[1] - '0'};  // "rRcC"
  }

  // The call that the words being read refer to. At least one call must have been taken, or the
  // index would wrap around.
  const TViewCall& Last() const { return calls_[next_ - 1]; }

  void Call() {
    ASSERT_LT(next_, calls_.size()) << line_;
    const TViewCall& call = calls_[next_++];
    if (call.kind == TViewCall::TKind::kShow) {
      ASSERT_EQ(line_, "show " + BoardText(call.board));
      // Has to come before the boards move on, since it compares previous_ with current_ as they
      // stood for the level being closed.
      EndOfLevel();
      if (afterBlack_) ++showsAfterBlack_;
      previous_ = current_;
      current_ = call.board;
      // A reduced board is the first one shown or the one that follows a "try" line. Boards that
      // show the digit tried, or the position gone back to, fix nothing by reduction.
      entering_ = next_ == 1 || triedJustBefore_;
      triedJustBefore_ = false;
      fixes_.clear();
      // The replay starts from the board before the reduction, which after a try already holds the
      // digit tried.
      replay_.emplace(previous_);
    } else {
      ASSERT_EQ(line_, "color " + std::to_string(call.c) + " " + std::to_string(call.r) +
                           (call.colour == kRed ? " red" : " black"));
      EndOfLevel();
      if (call.colour == kRed) ++reds_;
    }
    afterBlack_ = call.kind == TViewCall::TKind::kColour && call.colour == kBlack;
  }

  // The cells a level's reduction fixed are told all together, right after its board.
  void EndOfLevel() {
    // Clearing the flag makes each level count once, although both kinds of call and the end of
    // the text lead here.
    if (!entering_) return;
    entering_ = false;
    std::set<std::pair<int, int>> fixed;
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 9; ++r) {
        // Only cells that went from several characters to one need a line. A cell left with none
        // is no fix; it is the subject of a dead end.
        if (previous_.Length(c, r) > 1 && current_.Length(c, r) == 1) fixed.insert({c, r});
      }
    }
    EXPECT_EQ(fixes_, fixed) << "after " << line_;
  }

  void Words() {
    const std::size_t indent = line_.find_first_not_of(' ');
    ASSERT_EQ(indent % 2, 0u) << line_;
    const std::string words = line_.substr(indent);
    // A fix such as "r1c9 = 7" is known by its r and by the space after the four characters of the
    // cell's name.
    if (words.size() > 4 && words[0] == 'r' && words[4] == ' ') {
      Fix(words);
    } else if (words.starts_with("guess on ")) {
      Guess(words);
    } else if (words.starts_with("try ")) {
      const auto [c, r] = CellAt(words.substr(4));
      // The board with the digit tried has been shown by now, so current_ holds the digit and
      // previous_ still has the candidates.
      EXPECT_EQ(words.substr(8), " = " + std::string(current_.Cell(c, r))) << line_;
      EXPECT_GT(previous_.Length(c, r), 1) << line_;
      ++tries_;
      triedJustBefore_ = true;
    } else if (words.starts_with("dead end")) {
      DeadEnd(words);
    } else if (words.starts_with("back to ")) {
      ++backs_;
      // Going back is a black cell followed by the restored board, and the words come after that
      // board.
      EXPECT_TRUE(Last().kind == TViewCall::TKind::kShow && next_ >= 2 &&
                  calls_[next_ - 2].colour == kBlack)
          << line_;
    } else if (words.starts_with("no digit left to try on ")) {
      const auto [c, r] = CellAt(words.substr(24));
      // Here the black cell is itself the last call: no board has been shown since.
      EXPECT_TRUE(Last().kind == TViewCall::TKind::kColour && Last().colour == kBlack &&
                  Last().c == c && Last().r == r)
          << line_;
    } else if (words.starts_with("solved: ") || words.starts_with("no solution: ")) {
      EXPECT_EQ(indent, 0u);
      // Only kept for now; Check compares it with the final board once all the calls are used up.
      outcome_ = words;
    } else {
      ADD_FAILURE() << "unknown line " << line_;
    }
  }

  void Fix(const std::string& words) {
    const auto [c, r] = CellAt(words);
    const std::string_view cell = current_.Cell(c, r);
    ASSERT_EQ(cell.size(), 1u) << line_;
    ASSERT_EQ(words.substr(4, 4), " = " + std::string(cell)) << line_;
    EXPECT_TRUE(entering_) << line_;
    fixes_.insert({c, r});
    // In "r1c9 = 7: last digit left" the cell, the digit and the colon with its space take ten
    // characters, and the reason follows.
    const std::string why = words.substr(10);
    const std::string only = "only place for " + std::string(cell) + " in ";
    if (why == "last digit left") {
      std::string rest(previous_.Cell(c, r));
      // What remains is the other candidates the cell had, and each must be ruled out by a fixed
      // peer. The digit left must have been among them before, or the erase throws.
      rest.erase(rest.find(cell[0]), 1);
      for (const char digit : rest) {
        EXPECT_TRUE(HeldByFixedPeer(c, r, digit)) << line_ << ": " << digit;
      }
    } else if (why.starts_with(only)) {
      const std::string unit = why.substr(only.size());
      // The unit named must be one the cell lies in: for r5c6 only row 5, column 6 and box 5 will
      // do. With any other name the chain ends in false.
      EXPECT_TRUE(unit == "row " + std::to_string(r) ? OnlyPlace(c, r, cell[0], kRow)
                  : unit == "column " + std::to_string(c)
                      ? OnlyPlace(c, r, cell[0], kColumn)
                      : unit == "box " + std::to_string((r - 1) / 3 * 3 + (c - 1) / 3 + 1) &&
                            OnlyPlace(c, r, cell[0], kBox))
          << line_;
    } else {
      EXPECT_EQ(why, "left by the reduction");
      // This vague reason is accepted only where the board before the reduction was not made of
      // digit sets.
      EXPECT_FALSE(previous_.HoldsDigitSets()) << line_;
    }
    // The checks above look at the finished level, where a later fix could stand in as the reason
    // for an earlier one. The replay also tests the order.
    Replay(c, r, cell[0], why);
  }

  // Each fix holds on the board its level was given with the fixes told before it.
  void Replay(int c, int r, char digit, const std::string& why) {
    ASSERT_TRUE(replay_) << line_;
    EXPECT_TRUE(replay_->Open(c, r)) << line_;
    const std::string only = "only place for " + std::string(1, digit) + " in ";
    if (why == "last digit left") {
      // Exactly this digit must remain, so an empty set or a different last digit fails too.
      EXPECT_EQ(replay_->Candidates(c, r), std::set<char>{digit}) << line_;
    } else if (why.starts_with(only)) {
      const std::string unit = why.substr(only.size());
      const std::string kind = unit.substr(0, unit.find(' '));
      EXPECT_EQ(TReplay::Unit(kind, c, r), unit) << line_;
      EXPECT_TRUE(replay_->OnlyPlace(c, r, digit, unit)) << line_;
    }
    // Comes after the checks. Once fixed, the cell reports the told digit as its only candidate,
    // and "last digit left" would confirm itself.
    replay_->Fix(c, r, digit);
  }

  void Guess(const std::string& words) {
    const auto [c, r] = CellAt(words.substr(9));
    ASSERT_TRUE(Last().kind == TViewCall::TKind::kColour && Last().colour == kRed &&
                Last().c == c && Last().r == r)
        << line_;
    const std::string_view cell = current_.Cell(c, r);
    int alike = 0;
    bool first = true;
    for (int cc = 1; cc <= 9; ++cc) {
      for (int rr = 1; rr <= 9; ++rr) {
        const std::size_t length = current_.Cell(cc, rr).size();
        // Cells with one character or none are passed over; any other cell must have at least as
        // many candidates as the one guessed on.
        EXPECT_FALSE(length > 1 && length < cell.size()) << line_;
        if (length == cell.size()) {
          // The guessed cell counts itself. Four open cells of two candidates give "first of 4",
          // while a lone cell gives 1 and the phrase is left out.
          ++alike;
          // Column order compares columns first and rows only within a column, so r9c1 comes
          // before r1c2.
          if (cc < c || (cc == c && rr < r)) first = false;
        }
      }
    }
    EXPECT_TRUE(first) << line_;
    std::string expected =
        "guess on " + words.substr(9, 4) + " (" + std::string(cell) + "): fewest candidates";
    if (alike > 1) expected += ", first of " + std::to_string(alike) + " in column order";
    EXPECT_EQ(words, expected);
    ++guesses_;
  }

  void DeadEnd(const std::string& words) {
    // Told as the search goes back from the board just shown, or ends on it.
    const bool goesBack = Last().kind == TViewCall::TKind::kColour && Last().colour == kBlack &&
                          calls_[next_ - 2].kind == TViewCall::TKind::kShow;
    // The second case is a search that ends on its last board, with no cell to go back to. Two
    // black calls in a row are no dead end but a guess that ran out of digits.
    EXPECT_TRUE(goesBack || (next_ == calls_.size() && Last().kind == TViewCall::TKind::kShow))
        << line_;
    if (words.ends_with(" has no digit left")) {
      const auto [c, r] = CellAt(words.substr(10));
      EXPECT_EQ(current_.Length(c, r), 0) << line_;
    } else if (words.ends_with(", not a digit 1-9")) {
      const auto [c, r] = CellAt(words.substr(10));
      const std::string_view cell = current_.Cell(c, r);
      EXPECT_TRUE(cell.size() == 1 && (cell[0] < '1' || cell[0] > '9')) << line_;
    } else {
      const auto [c1, r1] = CellAt(words.substr(10));
      // The first name starts at 10, after "dead end: "; its four characters and " and " put the
      // second at 19.
      const auto [c2, r2] = CellAt(words.substr(19));
      EXPECT_TRUE(c1 == c2 || r1 == r2 ||
                  ((c1 - 1) / 3 == (c2 - 1) / 3 && (r1 - 1) / 3 == (r2 - 1) / 3))
          << line_;
      EXPECT_EQ(current_.Cell(c1, r1).size(), 1u) << line_;
      // Equal text is enough here, since the line before makes sure that the first cell holds just
      // one character.
      EXPECT_EQ(current_.Cell(c1, r1), current_.Cell(c2, r2)) << line_;
    }
  }

  enum TUnit { kRow, kColumn, kBox };

  // Decides by arithmetic on columns and rows, where TReplay compares unit names, so the two
  // checks of a fix do not share a mistake in the units.
  static bool InUnit(int c, int r, int cc, int rr, TUnit unit) {
    switch (unit) {
      case kRow:
        return rr == r;
      case kColumn:
        return cc == c;
      case kBox:
        return (cc - 1) / 3 == (c - 1) / 3 && (rr - 1) / 3 == (r - 1) / 3;
    }
    return false;
  }

  // Looks at the board as the level left it, with all its fixes made; TReplay::OnlyPlace asks the
  // same at the moment the fix is told.
  bool OnlyPlace(int c, int r, char digit, TUnit unit) const {
    for (int cc = 1; cc <= 9; ++cc) {
      for (int rr = 1; rr <= 9; ++rr) {
        if ((cc != c || rr != r) && InUnit(c, r, cc, rr, unit) &&
            current_.Cell(cc, rr).find(digit) != std::string_view::npos) {
          return false;
        }
      }
    }
    return true;
  }

  bool HeldByFixedPeer(int c, int r, char digit) const {
    for (int cc = 1; cc <= 9; ++cc) {
      for (int rr = 1; rr <= 9; ++rr) {
        const bool peer =
            (cc != c || rr != r) && (InUnit(c, r, cc, rr, kRow) || InUnit(c, r, cc, rr, kColumn) ||
                                     InUnit(c, r, cc, rr, kBox));
        // Compares the whole cell, so a peer that merely has the digit among several candidates
        // does not count. The view is given a length because a single char has no terminator.
        if (peer && current_.Cell(cc, rr) == std::string_view(&digit, 1)) return true;
      }
    }
    return false;
  }

  TBoard previous_;
  TBoard current_;
  // Empty until the first board is shown, and built anew for each board after that.
  std::optional<TReplay> replay_;
  const std::vector<TViewCall>& calls_;
  std::size_t next_ = 0;
  std::string line_;
  bool entering_ = false;
  bool triedJustBefore_ = false;
  bool afterBlack_ = false;
  // Cells told as fixed since the last board shown, as column and row.
  std::set<std::pair<int, int>> fixes_;
  std::string outcome_;
  int tries_ = 0;
  int guesses_ = 0;
  int reds_ = 0;
  int backs_ = 0;
  int showsAfterBlack_ = 0;
};

// Searches the board three times: into a log of calls, with trace and words together, and with the
// words alone. Comparing them relies on the search taking the same path each time.
void CheckExplanation(const TBoard& board) {
  TCallLog log;
  Solve(board, log);
  const TSolvedPuzzle both = SolvePuzzle(board, Explained(true));
  TExplanationChecker(board, log.Calls()).Check(both.text);
  // The words alone are the same as beside the trace.
  std::string words;
  for (const std::string& line : Lines(both.text)) {
    // The result line is neither a show nor a color line, so it stays and is compared too.
    if (!line.starts_with("show ") && !line.starts_with("color ")) words += line + "\n";
  }
  EXPECT_EQ(SolvePuzzle(board, Explained()).text, words);
}

class ExplanationHeldToTheTrace : public ::testing::TestWithParam<TRandomBoardsCase> {};

TEST_P(ExplanationHeldToTheTrace, OnRandomBoards) {
  TRandomBoards boards(GetParam().seed);
  // Ends at the first board that fails, and the trace message below prints that board.
  for (int i = 0; i < GetParam().count && !HasFailure(); ++i) {
    const TBoard board = GetParam().board(boards, i);
    SCOPED_TRACE(::testing::PrintToString(board));
    CheckExplanation(board);
  }
}

// The number passed for the first two kinds runs from 40 to 79 over the first 40 boards and from
// 40 to 59 over the other 20.
INSTANTIATE_TEST_SUITE_P(
    Boards, ExplanationHeldToTheTrace,
    ::testing::Values(
        TRandomBoardsCase{"PartlyFilledGrids", 21, 60,
                          [](TRandomBoards& boards, int i) {
                            return boards.PartlyFilled(40 + static_cast<unsigned>(i) % 40);
                          }},
        // Rule breaks, and grids with no solution.
        TRandomBoardsCase{"GridsWithAWrongGiven", 22, 60,
                          [](TRandomBoards& boards, int i) {
                            return boards.WithAWrongGiven(40 + static_cast<unsigned>(i) % 40);
                          }},
        TRandomBoardsCase{"NarrowedGrids", 23, 60,
                          [](TRandomBoards& boards, int) { return boards.Narrowed(); }},
        TRandomBoardsCase{"AnyDigitSets", 24, 60,
                          [](TRandomBoards& boards, int) { return boards.AnyDigitSets(); }},
        TRandomBoardsCase{"AnyStrings", 25, 30,
                          [](TRandomBoards& boards, int) { return boards.AnyStrings(); }}),
    TCaseName());

class ExplanationOfCollection : public ::testing::TestWithParam<const char*> {};

// Each digit tried is one "try" line, and each is counted in guesses=.
TEST_P(ExplanationOfCollection, TriesAsManyDigitsAsItCounts) {
  std::ifstream file(Data(GetParam()));
  int puzzles = 0;
  for (std::string line; std::getline(file, line);) {
    // Leaves out comments and lines too short for a grid; anything after the 81 cells is cut off
    // below.
    if (line.size() < 81 || line[0] == '#') continue;
    ++puzzles;
    const TBoard board = BoardFromPuzzle(line.substr(0, 81));
    const std::string text = SolvePuzzle(board, Explained()).text;
    int tries = 0;
    for (const std::string& words : Lines(text)) {
      // Counts a line only if "try " is the first thing after the indent, so "no digit left to try
      // on" is not taken for an attempt.
      tries += words.find_first_not_of(' ') == words.find("try ") ? 1 : 0;
    }
    EXPECT_TRUE(text.ends_with(" guesses=" + std::to_string(tries) + "\n")) << line;
    SCOPED_TRACE(line);
    CheckExplanation(board);
  }
  // A file that cannot be opened yields no lines, and the loop would pass without checking
  // anything.
  EXPECT_GT(puzzles, 4);
}

INSTANTIATE_TEST_SUITE_P(Files, ExplanationOfCollection,
                         ::testing::Values("easy50_head.txt", "top1465_head.txt",
                                           "../../engine/data/easy50_sample.txt",
                                           "../../engine/data/top1465_sample.txt"),
                         [](const auto& param) {
                           const std::string path = param.param;
                           // Without a slash rfind gives npos, and adding 1 wraps it to 0, the
                           // start of the name.
                           const std::size_t name = path.rfind('/') + 1;
                           const bool sample = path.find("sample") != path.npos;
                           // GoogleTest wants unique names of letters, digits and underscores.
                           // Four characters avoid the dot, and the suffix keeps the pairs apart:
                           // top1 and top1Sample.
                           return path.substr(name, 4) + (sample ? "Sample" : "");
                         });

}  // namespace
}  // namespace nonagrid::test
