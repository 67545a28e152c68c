# Shared by the comparison scripts beside it; sourced, not run.

# Prints "wall cpu" in seconds for one run of the command, its output thrown away.
timed() {
  local TIMEFORMAT='%R %U %S'
  local times
  times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$times"
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
