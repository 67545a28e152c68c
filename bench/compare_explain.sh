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

trace_wall=() trace_cpu=() explain_wall=() explain_cpu=()
echo "$file: $rounds rounds, --explain against --trace, one job"
for round in $(seq "$rounds"); do
  read -r wall cpu < <(timed "$solver" --jobs 1 --trace "$file")
  trace_wall+=("$wall") trace_cpu+=("$cpu")
  read -r wall cpu < <(timed "$solver" --jobs 1 --explain "$file")
  explain_wall+=("$wall") explain_cpu+=("$cpu")
done

tw=$(printf '%s\n' "${trace_wall[@]}" | median)
tc=$(printf '%s\n' "${trace_cpu[@]}" | median)
ew=$(printf '%s\n' "${explain_wall[@]}" | median)
ec=$(printf '%s\n' "${explain_cpu[@]}" | median)
awk -v tw="$tw" -v tc="$tc" -v ew="$ew" -v ec="$ec" 'BEGIN {
  printf "median: --trace %.3f s (CPU %.3f s), --explain %.3f s (CPU %.3f s)\n", tw, tc, ew, ec
  printf "--explain takes %.2f times the CPU time of --trace (%.2f wall)\n", ec / tc, ew / tw
}'
