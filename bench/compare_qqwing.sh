#!/usr/bin/env bash
# Times nonagrid-solve --jobs 1 against Debian's qqwing --solve --one-line on the same
# collection in one run, alternating the two for several rounds, and prints the ratio of
# their median times (wall clock, and CPU time of the process: steadier on a busy machine).
#
#   compare_qqwing.sh [--count] NONAGRID_SOLVE [FILE [ROUNDS [REPEAT]]]
#
# FILE defaults to bench/data/top1465.txt, ROUNDS to 5; with REPEAT both read the collection
# that many times over (default 1), for runs long enough for the shell's CPU times. With
# --count both also count the solutions of every puzzle (nonagrid-solve --count, qqwing
# --count-solutions), and FILE defaults to bench/data/sudoku17-2000.txt. qqwing is only a
# yardstick here: where it is not installed (apt-get install qqwing) the comparison is
# skipped.
set -euo pipefail

usage='usage: compare_qqwing.sh [--count] NONAGRID_SOLVE [FILE [ROUNDS [REPEAT]]]'
ours_extra=() theirs_extra=() default_file=top1465.txt
if [[ ${1:-} == --count ]]; then
  ours_extra=(--count) theirs_extra=(--count-solutions) default_file=sudoku17-2000.txt
  shift
fi
solver=${1:?$usage}
file=${2:-$(dirname "$0")/data/$default_file}
rounds=${3:-5}
repeat=${4:-1}

if ! command -v qqwing >/dev/null 2>&1; then
  echo "qqwing is not installed (apt-get install qqwing): comparison skipped"
  exit 0
fi

source "$(dirname "$0")/timing.sh"

if ((repeat > 1)); then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for _ in $(seq "$repeat"); do cat "$file"; done >"$scratch/collection.txt"
  file=$scratch/collection.txt
fi

ours_wall=() ours_cpu=() theirs_wall=() theirs_cpu=()
echo "${2:-$file} x$repeat: $(grep -c '^[0-9.]' "$file") puzzles, $rounds rounds"
for round in $(seq "$rounds"); do
  read -r wall cpu < <(timed "$solver" --jobs 1 "${ours_extra[@]}" "$file")
  ours_wall+=("$wall") ours_cpu+=("$cpu")
  read -r wall cpu < <(timed sh -c 'qqwing --solve --one-line "$@" < "$0"' "$file" "${theirs_extra[@]}")
  theirs_wall+=("$wall") theirs_cpu+=("$cpu")
  echo "round $round: nonagrid-solve ${ours_wall[-1]} s (CPU ${ours_cpu[-1]} s)," \
    "qqwing ${theirs_wall[-1]} s (CPU ${theirs_cpu[-1]} s)"
done

ow=$(printf '%s\n' "${ours_wall[@]}" | median)
oc=$(printf '%s\n' "${ours_cpu[@]}" | median)
tw=$(printf '%s\n' "${theirs_wall[@]}" | median)
tc=$(printf '%s\n' "${theirs_cpu[@]}" | median)
awk -v ow="$ow" -v oc="$oc" -v tw="$tw" -v tc="$tc" 'BEGIN {
  printf "median: nonagrid-solve %.3f s (CPU %.3f s), qqwing %.3f s (CPU %.3f s)\n", ow, oc, tw, tc
  printf "qqwing time / nonagrid-solve time: %.2f wall, %.2f CPU (above 1: nonagrid-solve is faster)\n", tw / ow, tc / oc
}'
