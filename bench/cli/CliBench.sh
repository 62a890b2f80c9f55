#!/usr/bin/env bash
# Whole-process times of Tembrik's command-line options against Debian's own
# calendar tools: --period and --holidays against date's day arithmetic, and
# --export to PNG against cal -y. The commands take turns in rounds (hyperfine
# runs each a few times per round), so that a change in the machine's load
# falls on all of them alike. Prints the mean of each over all runs and the
# ratios.
#   cli_bench [ROUNDS]      (default 20 rounds of 10 runs each)
set -euo pipefail
tembrik="@TEMBRIK_EXE@"
rounds="${1:-20}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# No display is needed; a session's runtime folder keeps Qt quiet.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work"

for ((round = 0; round < rounds; round++)); do
  hyperfine --shell=none --warmup 2 --runs 10 --style none --export-csv "round$round.csv" \
    --command-name "date: a year of day arithmetic" "date -u -d '2000-01-01 +365 days' +%F" \
    --command-name "tembrik --period (one year)" "$tembrik --period 1.1.2000 12.31.2000" \
    --command-name "tembrik --period (all dates)" "$tembrik --period 1.1.1 12.31.2999" \
    --command-name "tembrik --holidays" "$tembrik --holidays --year 2024" \
    --command-name "tembrik --version" "$tembrik --version" \
    --command-name "cal -y" "cal -y 2000" \
    --command-name "tembrik --export PNG" "$tembrik --export year.png" \
    >/dev/null
done

# Each round's CSV: command,mean,stddev,median,user,system,min,max (seconds);
# every round runs each command equally often, so the mean of the means is the
# mean of all runs.
awk -F, 'FNR == 1 { next }
  { i = FNR - 1; name[i] = $1; sum[i] += $2 * 1000; count[i]++; n = i }
  END {
    for (i = 1; i <= n; i++) {
      mean[i] = sum[i] / count[i]
      printf "%-32s mean %7.2f ms\n", name[i], mean[i]
    }
    printf "--period (one year) / date:  %.2f times (mean)\n", mean[2] / mean[1]
    printf "--period (all dates) / date: %.2f times (mean)\n", mean[3] / mean[1]
    printf "--holidays / date:           %.2f times (mean)\n", mean[4] / mean[1]
    printf "--export PNG / cal -y:       %.2f times (mean)\n", mean[7] / mean[6]
  }' round*.csv
