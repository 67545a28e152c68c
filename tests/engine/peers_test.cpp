/*
 * Checks how peers of a cell are numbered by k: 1 to 8 run along its row, 9 to 16 along its column
 * and 17 onwards through its box. Runs written out by hand are held against both the functions and
 * the index table. Two further tests visit all 81 cells and check ranges, units and distinctness
 * without written lists.
 */
#include "engine/peers.h"

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace nonagrid::test {
namespace {

using TCell = std::pair<int, int>;

// Peers first_k, first_k + 1, ... of cell (c, r).
struct TPeerRun {
  int c;
  int r;
  int first_k;
  std::vector<TCell> peers;
};

void PrintTo(const TPeerRun& run, std::ostream* out) {
  *out << "cell (" << run.c << ", " << run.r << ") from k = " << run.first_k;
}

class PeerTable : public testing::TestWithParam<TPeerRun> {};

TEST_P(PeerTable, ListsThePeersInOrder) {
  const TPeerRun& run = GetParam();
  for (std::size_t i = 0; i < run.peers.size(); ++i) {
    const int k = run.first_k + static_cast<int>(i);
    EXPECT_EQ(TCell(PeerColumn(run.c, k), PeerRow(run.r, k)), run.peers[i]) << "k = " << k;
  }
}

// The index table, which the searches use in place of the functions, read from the same runs.
TEST_P(PeerTable, IsTheIndexTablesRowForTheCell) {
  const TPeerRun& run = GetParam();
  for (std::size_t i = 0; i < run.peers.size(); ++i) {
    const int k = run.first_k + static_cast<int>(i);
    const auto [c, r] = run.peers[i];
    // k counts from 1 but the table's columns count from 0, so peer 17 is read at index 16.
    EXPECT_EQ(kPeerIndex[CellIndex(run.c, run.r)][k - 1], CellIndex(c, r)) << "k = " << k;
  }
}

// The first k is part of the name because one cell can have several runs, and test names must be
// unique: (4, 7) from 14 gives Cell47FromPeer14.
std::string RunName(const testing::TestParamInfo<TPeerRun>& info) {
  const TPeerRun& run = info.param;
  return "Cell" + std::to_string(run.c) + std::to_string(run.r) + "FromPeer" +
         std::to_string(run.first_k);
}

// Row and column runs skip the cell itself: for (4, 7), k = 14 is row 6 and k = 15 is row 8. Box
// runs list the four cells off both lines first, then the two in the cell's row, then the two in
// its column.
INSTANTIATE_TEST_SUITE_P(
    Cells, PeerTable,
    testing::Values(
        TPeerRun{1, 1, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        TPeerRun{1, 1, 9, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}},
        TPeerRun{1, 1, 17, {{2, 2}, {3, 2}, {2, 3}, {3, 3}, {2, 1}, {3, 1}, {1, 2}, {1, 3}}},
        TPeerRun{5, 5, 17, {{4, 4}, {6, 4}, {4, 6}, {6, 6}, {4, 5}, {6, 5}, {5, 4}, {5, 6}}},
        TPeerRun{9, 9, 17, {{7, 7}, {8, 7}, {7, 8}, {8, 8}, {7, 9}, {8, 9}, {9, 7}, {9, 8}}},
        TPeerRun{4, 7, 1, {{1, 7}, {2, 7}, {3, 7}, {5, 7}}}, TPeerRun{4, 7, 9, {{4, 1}}},
        TPeerRun{4, 7, 14, {{4, 6}, {4, 8}}},
        // Every peer of a cell in the middle of its box row and at the foot of its box column.
        TPeerRun{2, 6, 1, {{1, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6},
                           {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 7}, {2, 8}, {2, 9},
                           {1, 4}, {3, 4}, {1, 5}, {3, 5}, {1, 6}, {3, 6}, {2, 4}, {2, 5}}}),
    RunName);

TEST(Peers, EveryCellHasTwentyDistinctPeersInItsThreeUnits) {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      SCOPED_TRACE(testing::Message() << "cell (" << c << ", " << r << ")");
      std::set<TCell> distinct;
      for (int k = 1; k <= kPeerCount; ++k) {
        const int pc = PeerColumn(c, k);
        const int pr = PeerRow(r, k);
        // This must stop the test, as the box check below could miss a bad value: (0 - 1) / 3
        // truncates to 0, so column 0 would pass for one in the first box.
        ASSERT_TRUE(pc >= 1 && pc <= 9 && pr >= 1 && pr <= 9) << "k = " << k;
        EXPECT_NE(TCell(pc, pr), TCell(c, r)) << "k = " << k;
        if (k <= 8) {
          EXPECT_EQ(pr, r) << "k = " << k;
        } else if (k <= 16) {
          EXPECT_EQ(pc, c) << "k = " << k;
        } else {
          EXPECT_EQ((pc - 1) / 3, (c - 1) / 3) << "k = " << k;
          EXPECT_EQ((pr - 1) / 3, (r - 1) / 3) << "k = " << k;
        }
        // Eight row peers, eight column peers and the four box cells on neither line make 20. The
        // later box peers repeat cells already numbered in the row or column, so they are left out
        // of the set.
        if (k <= kDistinctPeerCount) distinct.insert({pc, pr});
      }
      EXPECT_EQ(distinct.size(), 20u);
    }
  }
}

TEST(Peers, EachUnitRangeHoldsEightDifferentCells) {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      // first takes 1, 9 and 17, the starts of the row, column and box ranges. Each is counted in
      // a set of its own, since the box range shares four cells with the other two.
      for (int first = 1; first <= 17; first += 8) {
        std::set<TCell> unit;
        for (int k = first; k < first + 8; ++k) unit.insert({PeerColumn(c, k), PeerRow(r, k)});
        EXPECT_EQ(unit.size(), 8u) << "cell (" << c << ", " << r << "), k from " << first;
      }
    }
  }
}

}  // namespace
}  // namespace nonagrid::test
