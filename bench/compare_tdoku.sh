#!/usr/bin/env bash
# Times the count against tdoku's counting driver (github t-dillon/tdoku, its DPLL triad
# SIMD solver) on the same collection in one run, alternating, one job, and prints the
# ratios of the median CPU times:
#   - nonagrid-solve --jobs 1 --count (reading, counting to two, printing each result),
#   - bench_count, the counter alone: the CPU time it reports for counting, its reading left
#     out (tdoku's whole process is timed, its reading of the lines in),
# against tdoku built for SSE2 (the x86-64 baseline, as portable as our build) and for
# SSE4.1.
#
#   compare_tdoku.sh TDOKU NONAGRID_SOLVE BENCH_COUNT [FILE [ROUNDS [REPEAT]]]
#
# TDOKU is a folder holding tdoku-count-sse2 and tdoku-count-sse41, or tdoku's sources
# with their build script, which builds them into a scratch folder. FILE defaults to
# bench/data/sudoku17-2000.txt, ROUNDS to 7; the collection is read REPEAT times over
# (default 20), so that a run lasts long enough for the shell's CPU times to tell apart.
set -euo pipefail

usage='usage: compare_tdoku.sh TDOKU NONAGRID_SOLVE BENCH_COUNT [FILE [ROUNDS [REPEAT]]]'
tdoku=${1:?$usage}
solver=${2:?$usage}
counter=${3:?$usage}
file=${4:-$(dirname "$0")/data/sudoku17-2000.txt}
rounds=${5:-7}
repeat=${6:-20}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [[ ! -x $tdoku/tdoku-count-sse2 ]]; then
  "$tdoku/build" "$scratch" >/dev/null
  tdoku=$scratch
fi
collection=$scratch/collection.txt
for _ in $(seq "$repeat"); do cat "$file"; done >"$collection"

source "$(dirname "$0")/timing.sh"

names=(nonagrid-solve bench_count tdoku-sse2 tdoku-sse41)
commands=("$solver --jobs 1 --count" "$counter" "$tdoku/tdoku-count-sse2" "$tdoku/tdoku-count-sse41")
declare -A cpu
echo "$file read $repeat times: $(grep -c '^[0-9.]' "$collection") puzzles, $rounds rounds"
for round in $(seq "$rounds"); do
  line="round $round:"
  for i in "${!names[@]}"; do
    if [[ ${names[$i]} == bench_count ]]; then
      seconds=$(${commands[$i]} "$collection" | sed -n 's/.*counted in \([0-9.]*\) s CPU.*/\1/p')
    else
      read -r _ seconds < <(timed ${commands[$i]} "$collection")
    fi
    cpu[${names[$i]}]+="$seconds "
    line+=" ${names[$i]} $seconds s"
  done
  echo "$line (CPU)"
done

declare -A median_cpu
for name in "${names[@]}"; do
  median_cpu[$name]=$(tr ' ' '\n' <<<"${cpu[$name]}" | grep . | median)
done
awk -v ours="${median_cpu[nonagrid-solve]}" -v alone="${median_cpu[bench_count]}" \
  -v sse2="${median_cpu[tdoku-sse2]}" -v sse41="${median_cpu[tdoku-sse41]}" 'BEGIN {
  printf "median CPU: nonagrid-solve --count %.3f s, bench_count %.3f s, tdoku-sse2 %.3f s, tdoku-sse41 %.3f s\n", ours, alone, sse2, sse41
  printf "time against tdoku-sse2: nonagrid-solve --count %.2fx, bench_count %.2fx (below 1: ours is faster)\n", ours / sse2, alone / sse2
  printf "time against tdoku-sse41: nonagrid-solve --count %.2fx, bench_count %.2fx\n", ours / sse41, alone / sse41
}'
