#!/usr/bin/env bash
# Start-up: from the start of the process to the first painted window, and the
# peak memory of the process, for Tembrik against an empty main window and
# against the yardstick (menu bar, toolbar, status bar and a line of text), all
# on the offscreen platform, runs interleaved. The yardstick runs twice: at its
# natural size, and at the size of Tembrik's window (740 x 481 with Debian 12's
# fonts), where it paints as many pixels. Prints the median and mean time, the
# median peak memory of each, and Tembrik's ratios to the yardstick.
#   startup_bench [RUNS]      (default 30 runs of each)
set -euo pipefail
tembrik="@TEMBRIK_EXE@"
empty="@EMPTY_WINDOW_EXE@"
yardstick="@YARDSTICK_EXE@"
runs="${1:-30}"

export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"

# "microseconds peak-kilobytes" of one run of the command.
measure_once() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/memory" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(tail -n 1 "$work/memory")"
}

# "median mean" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1; s += $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%d %d\n", m, s / NR }'
}

names=(empty yardstick sized tembrik)
declare -A command=([empty]="$empty" [yardstick]="$yardstick" [sized]="$yardstick 740 481"
                    [tembrik]="$tembrik --quit-after-first-paint")
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  measure_once ${command[$name]} >/dev/null  # warm the caches
  : >"$work/$name"
done
for ((run = 0; run < runs; run++)); do
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    measure_once ${command[$name]} >>"$work/$name"
  done
done

declare -A time_median time_mean memory
for name in "${names[@]}"; do
  read -r time_median[$name] time_mean[$name] < <(cut -d' ' -f1 "$work/$name" | summary)
  read -r memory[$name] _ < <(cut -d' ' -f2 "$work/$name" | summary)
  awk -v n="$name" -v m="${time_median[$name]}" -v a="${time_mean[$name]}" -v k="${memory[$name]}" -v r="$runs" \
    'BEGIN { printf "%-10s median %7.1f ms   mean %7.1f ms   peak memory %6.1f MB   (%d runs)\n", n, m / 1000, a / 1000, k / 1024, r }'
done
awk -v t="${time_median[tembrik]}" -v y="${time_median[yardstick]}" -v e="${time_median[empty]}" \
    -v s="${time_median[sized]}" -v tm="${memory[tembrik]}" -v ym="${memory[yardstick]}" -v sm="${memory[sized]}" 'BEGIN {
  printf "tembrik / empty window, time (medians):           %.2f\n", t / e
  printf "tembrik / yardstick, time (medians):              %.2f\n", t / y
  printf "tembrik / yardstick, peak memory:                 %.2f\n", tm / ym
  printf "tembrik / yardstick at its size, time (medians):  %.2f\n", t / s
  printf "tembrik / yardstick at its size, peak memory:     %.2f\n", tm / sm }'
