#!/usr/bin/env bash
# What a screen reader hears: on a private accessibility bus, an AT-SPI client
# (the one screen readers use) records the focus events while the keys move
# the outline and Tab leaves the view and comes back. Each outlined day
# must arrive as a focused table cell named by its date, and coming back to the
# view ends on the outlined day, not on the view.
# Run inside dbus-run-session, on an X display.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
listener=""
stop_helpers() {
  [[ -n "$listener" ]] && kill "$listener" 2>/dev/null
  kill "$launcher" 2>/dev/null
  cleanup
}
trap stop_helpers EXIT

/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/focus-events.py" >"$work/events.txt" 2>&1 &
listener=$!
for _ in $(seq 100); do
  grep -qx listening "$work/events.txt" && break
  sleep 0.2
done
grep -qx listening "$work/events.txt" || fail "the AT-SPI client did not start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Tembrik"
xdotool mousemove 0 0
xdotool windowfocus --sync "$window"
sleep 1
for key in ctrl+Home Right Right Down shift+Tab Tab; do
  xdotool key "$key"
  sleep 0.5
done

# The focus events from the first time the view had the focus on.
# The view has the focus from the start, with today (15 June 2000 for the
# tests) outlined; Ctrl+Home goes to 1 January.
expected="15 June 2000 (table cell)
1 January 2000 (table cell)
2 January 2000, holiday (table cell)
3 January 2000 (table cell)
10 January 2000 (table cell)
Add (push button)
Year calendar (filler)
10 January 2000 (table cell)"
heard() {
  got="$(awk -F'\t' '$1 == "focus" { print $2 " (" $3 ")" }' "$work/events.txt" |
    sed -n '/^Year calendar (filler)$/,$p' | tail -n +2)"
  [[ "$got" == "$expected" ]]
}
# The events arrive in their order; a wrong one stays wrong, a missing one may
# still come.
if ! retry_for 20 heard; then
  cat "$work/events.txt" >&2
  fail "focus events: got
$got
expected
$expected"
fi
echo "PASS: each outlined day took the accessible focus"
