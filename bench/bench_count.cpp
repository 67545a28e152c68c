// The counter alone, as a whole process like tdoku's counting driver: reads a collection
// and counts each puzzle's solutions up to a limit, printing one summary line with the CPU
// time of the counting itself.
//
//   bench_count FILE [LIMIT]
//
// LIMIT defaults to 2, a check that the solution is unique. bench/compare_tdoku.sh times it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/collection_file.h"
#include "engine/count_solutions.h"

int main(int argc, char** argv) {
  using namespace nonagrid;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_count FILE [LIMIT]\n");
    return 2;
  }
  const std::int64_t limit = argc > 2 ? std::atoll(argv[2]) : 2;
  const std::vector<TBoard> puzzles = ReadCollectionFile(argv[1]);
  if (puzzles.empty() || limit < 1) {
    std::fprintf(stderr, "bench_count: no puzzles in %s, or LIMIT below 1\n", argv[1]);
    return 2;
  }
  long long counts[3] = {0, 0, 0};
  const std::clock_t start = std::clock();
  for (const TBoard& puzzle : puzzles) {
    const std::int64_t found = CountSolutions(puzzle, limit);
    ++counts[found < 2 ? found : 2];
  }
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  std::printf("%zu puzzles: %lld none, %lld one, %lld two or more; counted in %.3f s CPU\n",
              puzzles.size(), counts[0], counts[1], counts[2], seconds);
  return 0;
}
