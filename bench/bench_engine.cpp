// Times the solving engine alone: Solve over a puzzle collection, single thread, with a view
// that draws nothing and only counts the boards it is shown.
//
//   bench_engine [FILE [ROUNDS]]
//
// FILE holds one puzzle a line (81 characters row by row, '.' or '0' an empty cell; empty
// lines and lines starting with '#' are skipped). Without FILE: bench/data/top1465.txt.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/collection_file.h"
#include "engine/engine.h"

namespace nonagrid {
namespace {

class TCountingView : public TSolveView {
 public:
  void ShowBoard(const TBoard&) override { ++boards_; }
  void SetCellColor(int, int, TColor) override {}
  long long Boards() const { return boards_; }

 private:
  long long boards_ = 0;
};

struct TRound {
  long long boards = 0;
  int solved = 0;
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // this process only: steadier on a busy machine
};

TRound SolveAll(const std::vector<TBoard>& puzzles) {
  TCountingView view;
  TRound round;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  for (const TBoard& puzzle : puzzles) {
    if (Solve(puzzle, view)) ++round.solved;
  }
  round.cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  round.boards = view.Boards();
  return round;
}

void PrintRates(const std::string& label, const TRound& round, std::size_t puzzles) {
  const double boards = static_cast<double>(round.boards);
  std::printf(
      "%s: %lld boards in %.3f s (CPU %.3f s): %.0f ns per board (CPU %.0f), "
      "%.0f puzzles per second\n",
      label.c_str(), round.boards, round.seconds, round.cpu_seconds, round.seconds * 1e9 / boards,
      round.cpu_seconds * 1e9 / boards, static_cast<double>(puzzles) / round.seconds);
}

}  // namespace
}  // namespace nonagrid

int main(int argc, char** argv) {
  using namespace nonagrid;
  const std::string path = argc > 1 ? argv[1] : NONAGRID_BENCH_DATA "/top1465.txt";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  const std::vector<TBoard> puzzles = ReadCollectionFile(path);
  if (puzzles.empty() || rounds < 1) {
    std::fprintf(stderr, "usage: bench_engine [FILE [ROUNDS]]: no puzzles in %s\n", path.c_str());
    return 2;
  }

  TRound total;
  for (int i = 1; i <= rounds; ++i) {
    const TRound round = SolveAll(puzzles);
    if (i == 1) {
      std::printf("%s: %zu puzzles, %d solved\n", path.c_str(), puzzles.size(), round.solved);
    }
    PrintRates("round " + std::to_string(i), round, puzzles.size());
    total.boards += round.boards;
    total.seconds += round.seconds;
    total.cpu_seconds += round.cpu_seconds;
  }
  total.boards /= rounds;
  total.seconds /= rounds;
  total.cpu_seconds /= rounds;
  PrintRates("mean of " + std::to_string(rounds) + ", single thread", total, puzzles.size());
  return 0;
}
