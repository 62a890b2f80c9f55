#!/usr/bin/env bash
# Writes the snapshot of one build of Tembrik: what the program shows, writes
# and prints for a table of calendar files and years.
#
#   snapshot.sh BUILD DRIVER CLI_TESTS WORK OUT
#
# BUILD is the build folder of the program (bin/tembrik and the window
# program beside it), DRIVER the snapshot driver library (tests/snapshot/driver),
# CLI_TESTS the command-line tests, whose table of command lines runs against
# BUILD's program; WORK is emptied and used for the runs (give the same WORK
# for every build that is compared: file names show in messages, settings and
# recovery copies); OUT, which must not exist, receives:
#   export/    the --export pictures (PNG, SVG, PDF) of each calendar and year,
#              and runs.txt with what each export printed and its status
#   cli/       what each command line of the tests' table printed, its status
#   window/    one folder per run of the window program: pictures (*.png) and
#              dumps (*.txt) of the window, its bars, menus, dialogs and
#              message boxes, run.txt (its output and status) and files/ (the
#              calendar files, settings and recovery copies it left)
# Fails when a run of the driver fails or ends by a signal.
set -euo pipefail
if [ $# -ne 5 ]; then
  echo "usage: $0 BUILD DRIVER CLI_TESTS WORK OUT" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)"
driver="$(realpath "$2")"
cli_tests="$(realpath "$3")"
work="$4"
out="$5"
tembrik="$build/bin/tembrik"
[ -x "$tembrik" ] || { echo "$0: no program $tembrik" >&2; exit 2; }
[ ! -e "$out" ] || { echo "$0: $out exists already" >&2; exit 2; }

years="1 1582 2000 2015 2026 2999"
# Today, for the window's mark and for a new calendar's year.
today=2026-03-10
rm -rf "$work"
mkdir -p "$work/calendars" "$out/export" "$out/cli" "$out/window"
work="$(cd "$work" && pwd)"
out="$(cd "$out" && pwd)"

# The calendars: the test data's loader files and the snapshot's own ("new" is
# no file at all: a new calendar).
cp "$source"/fuzz/corpus/loader/* "$work/calendars/"
python3 "$here/calendars.py" "$work/calendars"
shown_calendars="new new-calendar no-rules three-rules weekends-2015 order-3 100-rules"

[ -e "$work/calendars/new-calendar" ] || { echo "$0: the test data's calendars are missing" >&2; exit 2; }
# Sets `opened` to the program's arguments that open calendar $1: none for a new one.
calendar_arguments() {
  opened=()
  [ "$1" = new ] || opened=("$work/calendars/$1")
}

# At most one job a processor; each job's failure is noted in $failures.
failures="$work/failures"
: > "$failures"
parallel() {
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  "$@" &
}

# The environment of every run: no display but the offscreen one, no desktop
# (its theme would choose fonts and dialogs), no session or accessibility bus,
# a fixed today, the locale of the tests.
clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u QT_FONT_DPI
  -u XDG_CURRENT_DESKTOP -u XDG_SESSION_TYPE -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
  -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u LANGUAGE -u LD_PRELOAD LC_ALL=C.UTF-8 TEMBRIK_TODAY="$today")

# ---- Pictures drawn from the command line ------------------------------------
export_one() {
  local calendar="$1" year="$2" format="$3" picture="$out/export/$1-$2.$3"
  local folder="$work/export/$1-$2-$3"
  mkdir -p "$folder"
  local status=0 opened
  calendar_arguments "$calendar"
  (cd "$folder" && "${clean_env[@]}" XDG_CONFIG_HOME="$folder" "$tembrik" --export "$picture" --year "$year" \
    "${opened[@]}" > stdout 2> stderr) || status=$?
  { echo "status $status"; echo "--- standard output"; cat "$folder/stdout"
    echo "--- standard error"; cat "$folder/stderr"; } > "$folder/run.txt"
}
for calendar in $shown_calendars cut-short; do
  for year in $years; do
    for format in png svg pdf; do parallel export_one "$calendar" "$year" "$format"; done
  done
done

# ---- The command lines of the tests' table -----------------------------------
cli_table() {
  mkdir -p "$work/cli"
  (cd "$work/cli" && "${clean_env[@]}" TEMBRIK_TODAY=2000-06-15 TEMBRIK_TEST_PROGRAM="$tembrik" \
    TEMBRIK_SNAPSHOT_OUT="$out/cli" "$cli_tests" --gtest_filter='Options/CommandLineToolTest.*:CommandLineToolHelp.*' \
    > gtest.txt 2>&1) || true
}
parallel cli_table

# ---- The window program --------------------------------------------------------
# window CASE SCENARIO [ARGUMENT...]: runs the window program with the driver's
# SCENARIO in the folder $work/window/CASE, whose config/, state/ and home/ are
# its own settings, recovery and home folders (kept for a later CASE of the
# same name), and writes its pictures and dumps into $out/window/CASE.
window() {
  local case="$1" scenario="$2"
  shift 2
  local folder="$work/window/${case%%+*}" record="$out/window/$case"
  mkdir -p "$folder/config" "$folder/state" "$folder/home" "$folder/runtime" "$record"
  chmod 700 "$folder/runtime"
  local status=0
  (cd "$folder" && "${clean_env[@]}" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$folder/config" \
    XDG_STATE_HOME="$folder/state" HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" \
    TEMBRIK_SNAPSHOT_SCENARIO="$scenario" TEMBRIK_SNAPSHOT_OUT="$record" TEMBRIK_SNAPSHOT_YEARS="$years" \
    LD_PRELOAD="$driver" "$tembrik" "$@" > "$record.stdout" 2> "$record.stderr") || status=$?
  # The offscreen platform's notes on what it cannot do are no output of the program.
  { echo "status $status"; echo "--- standard output"; cat "$record.stdout"
    echo "--- standard error"; grep -v '^This plugin does not support ' "$record.stderr" || true
  } > "$record/run.txt"
  rm "$record.stdout" "$record.stderr"
  if [ "$status" -gt 128 ] || grep -q '^snapshot driver: ' "$record/run.txt"; then
    echo "window $case: status $status: $(grep '^snapshot driver: ' "$record/run.txt" || true)" >> "$failures"
  fi
  # The files the run left: calendar files, settings and the recovery folder.
  mkdir -p "$record/files"
  find "$folder" -maxdepth 1 -name '*.cal' -type f -exec cp {} "$record/files/" \;
  (cd "$folder/config" && find . -type f -exec cp --parents {} "$record/files/" \;)
  python3 "$here/normalize.py" state "$folder/state/tembrik" "$record/files/recovery"
}

for calendar in $shown_calendars; do
  calendar_arguments "$calendar"
  parallel window "years-$calendar" years "${opened[@]}"
done
parallel window dialogs dialogs
parallel window full full "$work/calendars/100-rules"
parallel window new new "$work/calendars/three-rules"
# A session that ends without a word, then the start that offers its changes back.
edit_and_restore() {
  mkdir -p "$work/window/edit"
  cp "$work/calendars/weekends-2015" "$work/window/edit/other.cal"
  window edit edit
  window edit+restore restore
}
parallel edit_and_restore
changed_on_disk() {
  mkdir -p "$work/window/disk"
  cp "$work/calendars/three-rules" "$work/window/disk/disk.cal"
  cp "$work/calendars/order-3" "$work/window/disk/disk-changed.cal"
  mkfifo "$work/window/disk/pipe.cal"
  window disk disk disk.cal
}
parallel changed_on_disk
# Calendar files the start cannot open: cut short, missing, a folder, a pipe, no name.
start_failures() {
  mkdir -p "$work/window/start-failure" "$work/window/start-failure/folder.cal"
  mkfifo "$work/window/start-failure/pipe.cal"
  cp "$work/calendars/cut-short" "$work/window/start-failure/cut-short.cal"
  for file in cut-short.cal missing.cal folder.cal pipe.cal ""; do
    window "start-failure+${file:-empty-name}" start-failure "$file"
  done
}
parallel start_failures
# Public holidays: a region chosen, an iCalendar feed imported; a file damaged
# after its rules opened.
public_holidays() {
  mkdir -p "$work/window/regions" "$work/window/damaged"
  # A yearly holiday, a closure day and a meeting at a time of day.
  printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 \
    BEGIN:VEVENT 'DTSTART;VALUE=DATE:20200501' RRULE:FREQ=YEARLY 'SUMMARY:Labour Day' END:VEVENT \
    BEGIN:VEVENT 'DTSTART;VALUE=DATE:20261224' SUMMARY:Closed END:VEVENT \
    BEGIN:VEVENT DTSTART:20260312T090000Z SUMMARY:Meeting END:VEVENT END:VCALENDAR \
    > "$work/window/regions/feed.ics"
  window regions regions
  python3 "$here/calendars.py" --damaged "$work/window/damaged/damaged.cal"
  window damaged damaged damaged.cal
}
parallel public_holidays
wait

for folder in "$work"/export/*/; do
  name="$(basename "$folder")"
  { echo "== $name"; cat "$folder/run.txt"; }
done > "$out/export/runs.txt"
find "$out/export" -name '*.pdf' -exec python3 "$here/normalize.py" pdf {} +
[ -n "$(ls "$out/cli")" ] || echo "the command-line table wrote nothing: $(tail -5 "$work/cli/gtest.txt")" >> "$failures"
if [ -s "$failures" ]; then
  echo "$0: the snapshot of $build is not whole:" >&2
  cat "$failures" >&2
  exit 1
fi
