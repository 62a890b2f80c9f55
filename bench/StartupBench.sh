#!/usr/bin/env bash
# Start-up time: from the start of the process to the first painted window,
# Tembrik against an empty main window, both on the offscreen platform, runs
# interleaved. Prints the median and mean of each and their ratio.
#   startup_bench [RUNS]      (default 30 runs of each)
set -euo pipefail
tembrik="@TEMBRIK_EXE@"
empty="@EMPTY_WINDOW_EXE@"
runs="${1:-30}"

export QT_QPA_PLATFORM=offscreen
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"

# Microseconds one run of the command takes.
time_once() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# "median mean" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1; s += $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%d %d\n", m, s / NR }'
}

time_once "$tembrik" --quit-after-first-paint >/dev/null  # warm the caches
time_once "$empty" >/dev/null
tembrik_times=()
empty_times=()
for ((run = 0; run < runs; run++)); do
  tembrik_times+=("$(time_once "$tembrik" --quit-after-first-paint)")
  empty_times+=("$(time_once "$empty")")
done

read -r tembrik_median tembrik_mean < <(printf '%s\n' "${tembrik_times[@]}" | summary)
read -r empty_median empty_mean < <(printf '%s\n' "${empty_times[@]}" | summary)
awk -v runs="$runs" -v em="$empty_median" -v ea="$empty_mean" -v tm="$tembrik_median" -v ta="$tembrik_mean" 'BEGIN {
  printf "%-13s median %7.1f ms   mean %7.1f ms   (%d runs)\n", "empty window", em / 1000, ea / 1000, runs
  printf "%-13s median %7.1f ms   mean %7.1f ms   (%d runs)\n", "tembrik", tm / 1000, ta / 1000, runs
  printf "ratio of medians: %.2f\n", tm / em }'
