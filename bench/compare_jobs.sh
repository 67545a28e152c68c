#!/usr/bin/env bash
# Times nonagrid-solve with --jobs N against --jobs 1 on the same collection in one run,
# alternating the two for several rounds, and prints the ratio of their median wall times,
# with the CPU time each spends.
#
#   compare_jobs.sh NONAGRID_SOLVE [FILE [ROUNDS [JOBS]]]
#
# FILE defaults to bench/data/top1465.txt, ROUNDS to 15, JOBS to 2.
set -euo pipefail

solver=${1:?usage: compare_jobs.sh NONAGRID_SOLVE [FILE [ROUNDS [JOBS]]]}
file=${2:-$(dirname "$0")/data/top1465.txt}
rounds=${3:-15}
jobs=${4:-2}

source "$(dirname "$0")/timing.sh"

run_first() { "$solver" --jobs 1 "$file"; }
run_second() { "$solver" --jobs "$jobs" "$file"; }
echo "$file: $rounds rounds, --jobs $jobs against --jobs 1"
alternate "$rounds"
awk -v ow="$first_wall" -v oc="$first_cpu" -v mw="$second_wall" -v mc="$second_cpu" -v jobs="$jobs" 'BEGIN {
  printf "median: --jobs 1 %.3f s (CPU %.3f s), --jobs %d %.3f s (CPU %.3f s)\n", ow, oc, jobs, mw, mc
  printf "--jobs %d is %.2f times as fast as --jobs 1 (wall)\n", jobs, ow / mw
}'
