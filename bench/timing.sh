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

# Runs the caller's functions run_first and run_second in turn, ROUNDS times, and sets
# first_wall, first_cpu, second_wall and second_cpu to the medians of their times.
alternate() {
  local rounds=$1 wall cpu
  local fw=() fc=() sw=() sc=()
  for _ in $(seq "$rounds"); do
    read -r wall cpu < <(timed run_first)
    fw+=("$wall") fc+=("$cpu")
    read -r wall cpu < <(timed run_second)
    sw+=("$wall") sc+=("$cpu")
  done
  first_wall=$(printf '%s\n' "${fw[@]}" | median)
  first_cpu=$(printf '%s\n' "${fc[@]}" | median)
  second_wall=$(printf '%s\n' "${sw[@]}" | median)
  second_cpu=$(printf '%s\n' "${sc[@]}" | median)
}
