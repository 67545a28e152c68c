// Reduce takes its own road over digit sets; whatever the board, it must end exactly where
// the literal narrowing ends.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/reduce.h"
#include "engine/solve.h"
#include "tests/engine/call_log.h"
#include "tests/engine/puzzle_fixture.h"
#include "tests/support/test_boards.h"

namespace nonagrid::test {
namespace {

constexpr int kRandomBoards = 3000;

// A solution of easy50 line 1, the source of the partly filled boards below.
constexpr char kSolution[] =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// Reports the first board on which the two differ; false then, so that loops stop there.
bool SameNarrowing(const TBoard& board) {
  TBoard fast = board;
  TBoard literal = board;
  Reduce(fast);
  ReduceStepByStep(literal);
  EXPECT_EQ(fast, literal) << "from" << testing::PrintToString(board);
  return fast == literal;
}

class RandomBoards {
 public:
  explicit RandomBoards(unsigned seed) : random_(seed) {}

  // The solution with each cell open with the given chance in 100.
  TBoard PartlyFilled(unsigned open_percent) {
    TBoard board = BoardFromPuzzle(kSolution);
    for (int index = 0; index < kCellCount; ++index) {
      if (Below(100) < open_percent) board.SetAt(index, kAllDigits);
    }
    return board;
  }

  // Every cell a random ascending digit set that mostly holds the cell's solution digit,
  // a few cells fixed wrongly or emptied.
  TBoard Narrowed() {
    TBoard board;
    for (int i = 0; i < kCellCount; ++i) {
      const char digit = kSolution[i];
      std::string cell;
      for (char d = '1'; d <= '9'; ++d) {
        if ((d == digit && Below(20) != 0) || Below(3) == 0) cell += d;
      }
      board.SetCell(i % 9 + 1, i / 9 + 1, cell);
    }
    return board;
  }

  // Any ascending digit sets, 0 included: lengths 0 to 9, weighted towards short strings.
  TBoard AnyDigitSets() {
    TBoard board;
    for (int index = 0; index < kCellCount; ++index) {
      const unsigned keep_in_10 = Below(11);
      std::string cell;
      for (char d = '0'; d <= '9'; ++d) {
        if (Below(10) < keep_in_10 && (d != '0' || Below(4) == 0)) cell += d;
      }
      board.SetAt(index, cell);
    }
    return board;
  }

  // Digits in any order, repeated, with the odd letter: only the literal road applies.
  TBoard AnyStrings() {
    TBoard board = Narrowed();
    for (int index = 0; index < kCellCount; ++index) {
      std::string cell(board.At(index));
      for (std::size_t i = cell.size(); i > 1; --i) std::swap(cell[i - 1], cell[Below(i)]);
      if (Below(10) == 0 && cell.size() < 9) cell += cell.empty() ? 'x' : cell[0];
      board.SetAt(index, cell);
    }
    return board;
  }

 private:
  // Raw engine output, so that the boards are the same with every standard library.
  unsigned Below(std::size_t n) { return static_cast<unsigned>(random_() % n); }

  std::mt19937 random_;
};

TEST(ReduceAgreement, OnPartlyFilledGrids) {
  RandomBoards boards(1);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.PartlyFilled(40 + static_cast<unsigned>(i) % 60))) return;
  }
}

TEST(ReduceAgreement, OnNarrowedGrids) {
  RandomBoards boards(2);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.Narrowed())) return;
  }
}

TEST(ReduceAgreement, OnAnyDigitSets) {
  RandomBoards boards(3);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.AnyDigitSets())) return;
  }
}

TEST(ReduceAgreement, OnStringsThatAreNotDigitSets) {
  RandomBoards boards(4);
  for (int i = 0; i < kRandomBoards; ++i) {
    if (!SameNarrowing(boards.AnyStrings())) return;
  }
}

class ReduceAgreementOnSearch : public testing::TestWithParam<TFixturePuzzle> {};

// The boards a search shows: givens, guesses not yet narrowed, narrowed boards, dead ends.
TEST_P(ReduceAgreementOnSearch, EveryBoardShown) {
  const TBoard start = BoardFromPuzzle(GetParam().line);
  if (!SameNarrowing(start)) return;
  TCallLog view;
  Solve(start, view);
  for (const TViewCall& call : view.Calls()) {
    if (call.kind == TViewCall::TKind::kShow && !SameNarrowing(call.board)) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, ReduceAgreementOnSearch, testing::ValuesIn(FixturePuzzles()),
                         [](const testing::TestParamInfo<TFixturePuzzle>& param_info) {
                           return param_info.param.name;
                         });

}  // namespace
}  // namespace nonagrid::test
