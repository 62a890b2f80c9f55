#!/usr/bin/env bash
# Starts Tembrik without arguments: its window appears with the caption
# "Untitled - Tembrik" and shows the calendar: light grey month boxes with
# black lines and red Sundays. File, Exit then ends it without a question.
# Today's date is marked in blue in its own year only. Started again with a
# calendar file, the caption names the file, and after a
# change made through the Options menu (Alt+O) it marks the unsaved change.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Untitled - Tembrik"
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

# Today (15 June 2000 for the tests) carries a blue outline in its year, and
# none is drawn in another year: Up in the year text (the topmost white run)
# shows 2001.
# The toolbar's question mark has blue pixels of its own: the mark's are the
# ones that come with Right and go away with the year. At start the keys'
# outline sits on today, over its mark; Right moves it on to 16 June.
toolbar_blue="$(count_colour '#0000FF')"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Right
mark_shown() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -format %c histogram:info:- >"$work/histogram.txt"
  marked_blue="$(count_colour '#0000FF')"
  ((marked_blue - toolbar_blue > 20))
}
retry_for 20 mark_shown ||
  fail "today's mark did not show when the outline left it: $marked_blue blue pixels, $toolbar_blue under the outline"
read -r year_left year_top year_len < <(runs '#FFFFFF' 30 100000 | head -n 1)
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" $((year_left + year_len / 2)) $((year_top + 4)) click 1
xdotool key --clearmodifiers Up
# The pointer then goes over the calendar (the view's new year shows only after
# an event reaches the view under a bare X server: seen on Enter too).
xdotool mousemove --window "$window" 400 300
no_mark() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -format %c histogram:info:- >"$work/histogram.txt"
  blue="$(count_colour '#0000FF')"
  ((marked_blue - blue > 20))
}
retry_for 20 no_mark || fail "$blue blue pixels in 2001, $marked_blue in 2000"
echo "today is marked in its year only"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f x
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit"

# A calendar file on the command line: an empty file is a new calendar.
: >"$work/my.cal"
start_tembrik "$work/my.cal"
window="$(wait_for_window 'my.cal - Tembrik')" || fail "no window named my.cal - Tembrik"
[[ -n "$window" ]] || fail "no window named my.cal - Tembrik"
choose_day_month_year "$window"
marked() {
  [[ "$(xdotool getwindowname "$window")" == "my.cal* - Tembrik" ]]
}
retry_for 20 marked || fail "caption after a change: '$(xdotool getwindowname "$window")'"
echo "the caption names the file and marks the unsaved change"
# Exit asks whether to save; No ends the program.
xdotool key --clearmodifiers alt+f x
question="$(wait_for_window 'Tembrik')" || fail "no question whether to save the change"
xdotool windowfocus --sync "$question"
xdotool key --clearmodifiers alt+n
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit, No"
