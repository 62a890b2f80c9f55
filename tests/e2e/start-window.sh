#!/usr/bin/env bash
# Starts Tembrik without arguments: its window appears with the caption
# "Tembrik" and the instance name org.tembrik.Tembrik, and shows the calendar:
# light grey month boxes with black lines and red Sundays. File, Exit then ends
# it without a question.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik
window="$(wait_for_window 'Tembrik')" || fail "no window named Tembrik"
[[ -n "$window" ]] || fail "no window named Tembrik"
[[ "$(xdotool getwindowname "$window")" == "Tembrik" ]] || fail "caption is not Tembrik"
# The desktop entry's name as instance name, by which the desktop finds the
# window's launcher and icon.
wm_class="$(xprop -id "$window" WM_CLASS)"
[[ "$wm_class" == *'"org.tembrik.Tembrik", "Tembrik"'* ]] || fail "window class: $wm_class"

# The colours of the calendar area, counted in a screenshot of the window; the
# first paint may take a moment.
count_colour() {
  awk -v colour="$1" '$0 ~ colour { sum += $1 } END { print sum + 0 }' "$work/histogram.txt"
}
calendar_painted() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -format %c histogram:info:- >"$work/histogram.txt"
  red="$(count_colour '#FF0000')"
  grey="$(count_colour '#C0C0C0')"
  black="$(count_colour '#000000')"
  ((red > 100 && grey > 20000 && black > 1000))
}
retry_for 30 calendar_painted ||
  fail "the calendar was not painted: $red red, $grey light grey, $black black pixels"
echo "calendar painted: $red red, $grey light grey, $black black pixels"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f x
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit"
