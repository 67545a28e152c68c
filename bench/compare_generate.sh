#!/usr/bin/env bash
# Times nonagrid-solve --generate against Debian's qqwing --generate --one-line, N puzzles
# each, one job, alternating the two for several rounds, and prints their puzzles per second
# from the median CPU times, and the ratio. Every round both make a new series (the round's
# seed for nonagrid-solve; qqwing seeds itself). Both promise one solution a puzzle;
# nonagrid-solve promises minimal puzzles too, which qqwing does not.
#
#   compare_generate.sh NONAGRID_SOLVE [N [ROUNDS [SYMMETRY]]]
#
# N defaults to 1000, ROUNDS to 5, SYMMETRY (none, rotational or mirror; qqwing's none,
# rotate180 or mirror) to none. With JOBS set in the environment, nonagrid-solve runs with
# --jobs JOBS instead, to see how the jobs scale it.
set -euo pipefail

solver=${1:?usage: compare_generate.sh NONAGRID_SOLVE [N [ROUNDS [SYMMETRY]]]}
count=${2:-1000}
rounds=${3:-5}
symmetry=${4:-none}
jobs=${JOBS:-1}
case $symmetry in
  none) theirs=none ;;
  rotational) theirs=rotate180 ;;
  mirror) theirs=mirror ;;
  *) echo "SYMMETRY: none, rotational or mirror" >&2; exit 2 ;;
esac

if ! command -v qqwing >/dev/null 2>&1; then
  echo "qqwing is not installed (apt-get install qqwing): comparison skipped"
  exit 0
fi

source "$(dirname "$0")/timing.sh"

seed=0
run_first() {
  "$solver" --generate "$count" --seed "$seed" --symmetry "$symmetry" --jobs "$jobs"
}
run_second() { qqwing --generate "$count" --one-line --symmetry "$theirs"; }
echo "$count puzzles a run, symmetry $symmetry, $rounds rounds, nonagrid-solve --jobs $jobs"
ours_wall=() ours_cpu=() theirs_wall=() theirs_cpu=()
for round in $(seq "$rounds"); do
  seed=$round
  read -r wall cpu < <(timed run_first)
  ours_wall+=("$wall") ours_cpu+=("$cpu")
  read -r wall cpu < <(timed run_second)
  theirs_wall+=("$wall") theirs_cpu+=("$cpu")
  echo "round $round: nonagrid-solve ${ours_wall[-1]} s (CPU ${ours_cpu[-1]} s)," \
    "qqwing ${theirs_wall[-1]} s (CPU ${theirs_cpu[-1]} s)"
done

ow=$(printf '%s\n' "${ours_wall[@]}" | median)
oc=$(printf '%s\n' "${ours_cpu[@]}" | median)
tw=$(printf '%s\n' "${theirs_wall[@]}" | median)
tc=$(printf '%s\n' "${theirs_cpu[@]}" | median)
awk -v n="$count" -v ow="$ow" -v oc="$oc" -v tw="$tw" -v tc="$tc" 'BEGIN {
  printf "median: nonagrid-solve %.3f s (CPU %.3f s), qqwing %.3f s (CPU %.3f s)\n", ow, oc, tw, tc
  printf "puzzles/s: nonagrid-solve %.0f wall, %.0f CPU; qqwing %.0f wall, %.0f CPU\n", n / ow, n / oc, n / tw, n / tc
  printf "nonagrid-solve makes %.2f times as many puzzles a second as qqwing (wall), %.2f (CPU)\n", tw / ow, tc / oc
}'
