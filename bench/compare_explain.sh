#!/usr/bin/env bash
# Times nonagrid-solve --explain against --trace on the same collection in one run, one job,
# alternating the two for several rounds, and prints the ratio of their median CPU times:
# both run the same watched search and differ only in the text they make of it.
#
#   compare_explain.sh NONAGRID_SOLVE [FILE [ROUNDS]]
#
# FILE defaults to bench/data/sudoku17-2000.txt, ROUNDS to 7.
set -euo pipefail

solver=${1:?usage: compare_explain.sh NONAGRID_SOLVE [FILE [ROUNDS]]}
file=${2:-$(dirname "$0")/data/sudoku17-2000.txt}
rounds=${3:-7}

source "$(dirname "$0")/timing.sh"

run_first() { "$solver" --jobs 1 --trace "$file"; }
run_second() { "$solver" --jobs 1 --explain "$file"; }
echo "$file: $rounds rounds, --explain against --trace, one job"
alternate "$rounds"
awk -v tw="$first_wall" -v tc="$first_cpu" -v ew="$second_wall" -v ec="$second_cpu" 'BEGIN {
  printf "median: --trace %.3f s (CPU %.3f s), --explain %.3f s (CPU %.3f s)\n", tw, tc, ew, ec
  printf "--explain takes %.2f times the CPU time of --trace (%.2f wall)\n", ec / tc, ew / tw
}'
