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

one_wall=() one_cpu=() many_wall=() many_cpu=()
echo "$file: $rounds rounds, --jobs $jobs against --jobs 1"
for round in $(seq "$rounds"); do
  read -r wall cpu < <(timed "$solver" --jobs 1 "$file")
  one_wall+=("$wall") one_cpu+=("$cpu")
  read -r wall cpu < <(timed "$solver" --jobs "$jobs" "$file")
  many_wall+=("$wall") many_cpu+=("$cpu")
done

ow=$(printf '%s\n' "${one_wall[@]}" | median)
oc=$(printf '%s\n' "${one_cpu[@]}" | median)
mw=$(printf '%s\n' "${many_wall[@]}" | median)
mc=$(printf '%s\n' "${many_cpu[@]}" | median)
awk -v ow="$ow" -v oc="$oc" -v mw="$mw" -v mc="$mc" -v jobs="$jobs" 'BEGIN {
  printf "median: --jobs 1 %.3f s (CPU %.3f s), --jobs %d %.3f s (CPU %.3f s)\n", ow, oc, jobs, mw, mc
  printf "--jobs %d is %.2f times as fast as --jobs 1 (wall)\n", jobs, ow / mw
}'
