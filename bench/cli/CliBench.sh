#!/usr/bin/env bash
# Whole-process times of Tembrik's command-line options against Debian's own
# calendar tools in the same run: --period against date's day arithmetic, and
# --export to PNG against cal -y. Uses hyperfine; prints the mean of each and
# the ratios.
#   cli_bench [RUNS]      (default 200 runs of each)
set -euo pipefail
tembrik="@TEMBRIK_EXE@"
runs="${1:-200}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# No display is needed; a session's runtime folder keeps Qt quiet.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work"

hyperfine --shell=none --warmup 10 --runs "$runs" --style basic --export-csv times.csv \
  --command-name "date: a year of day arithmetic" "date -u -d '2000-01-01 +365 days' +%F" \
  --command-name "tembrik --period (one year)" "$tembrik --period 1.1.2000 12.31.2000" \
  --command-name "tembrik --period (all dates)" "$tembrik --period 1.1.1 12.31.2999" \
  --command-name "tembrik --version" "$tembrik --version" \
  --command-name "cal -y" "cal -y 2000" \
  --command-name "tembrik --export PNG" "$tembrik --export year.png" \
  >/dev/null

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, 'NR > 1 { name[NR - 1] = $1; mean[NR - 1] = $2 * 1000; median[NR - 1] = $4 * 1000; n = NR - 1 }
  END {
    for (i = 1; i <= n; i++)
      printf "%-32s mean %7.2f ms   median %7.2f ms\n", name[i], mean[i], median[i]
    printf "--period (one year) / date:  %.1f times (mean)\n", mean[2] / mean[1]
    printf "--period (all dates) / date: %.1f times (mean)\n", mean[3] / mean[1]
    printf "--export PNG / cal -y:       %.1f times (mean)\n", mean[6] / mean[5]
  }' times.csv
