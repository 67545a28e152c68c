#!/usr/bin/env bash
# Times the reading of collections by two builds of nonagrid-solve, alternating them for
# several rounds, and prints the median CPU time of each and their ratio. The puzzles are
# solved grids, whose search is one board, so that reading weighs most: 200,000 of them one
# a line, and 50,000 as titled grids of nine rows.
#
#   compare_reading.sh OLD_NONAGRID_SOLVE NEW_NONAGRID_SOLVE [ROUNDS]
#
# ROUNDS defaults to 11.
set -euo pipefail

old=${1:?usage: compare_reading.sh OLD_NONAGRID_SOLVE NEW_NONAGRID_SOLVE [ROUNDS]}
new=${2:?usage: compare_reading.sh OLD_NONAGRID_SOLVE NEW_NONAGRID_SOLVE [ROUNDS]}
rounds=${3:-11}

source "$(dirname "$0")/timing.sh"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
solved=483921657967345821251876493548132976729564138136798245372689514814253769695417382
awk -v p="$solved" 'BEGIN { for (i = 0; i < 200000; ++i) print p " rated 1.0" }' >"$folder/lines.txt"
awk -v p="$solved" 'BEGIN {
  for (i = 1; i <= 50000; ++i) {
    print "Grid " i
    for (r = 0; r < 9; ++r) print substr(p, r * 9 + 1, 9)
  }
}' >"$folder/grids.txt"

for input in lines grids; do
  old_cpu=() new_cpu=()
  for round in $(seq "$rounds"); do
    read -r _ cpu < <(timed "$old" --jobs 1 "$folder/$input.txt")
    old_cpu+=("$cpu")
    read -r _ cpu < <(timed "$new" --jobs 1 "$folder/$input.txt")
    new_cpu+=("$cpu")
  done
  oc=$(printf '%s\n' "${old_cpu[@]}" | median)
  nc=$(printf '%s\n' "${new_cpu[@]}" | median)
  awk -v i="$input" -v o="$oc" -v n="$nc" -v r="$rounds" \
    'BEGIN { printf "%s: CPU old %.3f s, new %.3f s, new/old %.2f (medians of %d rounds)\n", i, o, n, n / o, r }'
done
