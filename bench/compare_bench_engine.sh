#!/usr/bin/env bash
# Times two builds of bench_engine on the same collection in one run, alternating them for
# several rounds, and prints the ratio of their median CPU times per board: the way to weigh a
# change to the engine against the engine before it (build the older source into a second
# build folder).
#
#   compare_bench_engine.sh BEFORE AFTER [FILE [ROUNDS]]
#
# BEFORE and AFTER are bench_engine binaries; FILE defaults to bench/data/top1465.txt,
# ROUNDS to 5. Each run solves the collection twice and its mean counts.
set -euo pipefail

before=${1:?usage: compare_bench_engine.sh BEFORE AFTER [FILE [ROUNDS]]}
after=${2:?usage: compare_bench_engine.sh BEFORE AFTER [FILE [ROUNDS]]}
file=${3:-$(dirname "$0")/data/top1465.txt}
rounds=${4:-5}

# CPU nanoseconds per board of one run.
cpu_ns() { "$1" "$file" 2 | tail -1 | sed -E 's/.*\(CPU ([0-9]+)\).*/\1/'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

befores=() afters=()
for round in $(seq "$rounds"); do
  befores+=("$(cpu_ns "$before")")
  afters+=("$(cpu_ns "$after")")
  echo "round $round: before ${befores[-1]} ns, after ${afters[-1]} ns CPU per board"
done
b=$(printf '%s\n' "${befores[@]}" | median)
a=$(printf '%s\n' "${afters[@]}" | median)
awk -v b="$b" -v a="$a" 'BEGIN {
  printf "median: before %d ns, after %d ns CPU per board: after / before %.2f\n", b, a, a / b
}'
