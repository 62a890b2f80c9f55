#!/usr/bin/env bash
# Tembrik on Wayland: weston on its headless backend with one output of $2
# (WIDTHxHEIGHT), the toolkit's Wayland platform, no X display. The window is
# driven by its window state commands, as the compositor takes no input here.
# Its app id is the desktop entry's name.
# Where the output has room for the window's size limit, the window opens at
# the limit and shows the twelve month boxes; maximized and full screen it
# fills the output with the picture in its place and grey beyond it, and a
# restore brings back the limit. Where the output has no room, it opens
# maximized within the output, status bar included, with scroll bars to reach
# the rest. In every state the whole window is on the output and the program
# keeps running; closing the window ends it with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"
output="$2"
out_w=${output%x*}
out_h=${output#*x}
start_weston "$output"

# The calendar picture as the program draws it: twelve boxes of this width.
"$tembrik" --export "$work/shot.png" 2>>"$work/stderr" || fail "--export failed"
read -r box_w boxes < <(month_boxes)
((boxes == 24)) || fail "the exported picture shows $((boxes / 2)) boxes"

# The window in the last screenshot is as large as the report says with its
# frame, lies wholly on the output, and its status bar ends at its bottom.
check_window() {
  window_on_screen
  echo "$state: ${width}x${height} (limit ${limit_w}x${limit_h}, frame $frame_l,$frame_t,$frame_r,$frame_b," \
    "scroll bars: $scroll) at ${win_w}x${win_h}+${win_x}+${win_y} on the ${output} output"
  ((win_w == width + frame_l + frame_r && win_h == height + frame_t + frame_b)) ||
    fail "on screen the window is ${win_w}x${win_h}, not ${width}x${height} with its frame"
  ((win_x >= 0 && win_y >= 0 && win_x + win_w <= out_w && win_y + win_h <= out_h)) ||
    fail "the window reaches beyond the output"
  ((status_bottom == height - 1)) || fail "the status bar ends at row $status_bottom of $height"
}

# The whole calendar within the window, January's box at jan_x, jan_y.
check_calendar() {
  convert "$work/shot.png" -crop "${width}x${height}+$((win_x + frame_l))+$((win_y + frame_t))" +repage "$work/shot.png"
  read -r shown_w shown < <(month_boxes)
  ((shown == 24 && shown_w == box_w)) ||
    fail "$((shown / 2)) whole month boxes shown (lines of $shown_w pixels, the picture's are $box_w)"
  read -r jan_x jan_y < <(january_corner "$box_w")
  grey_beside_december "$box_w"
}

# The app id by which the desktop finds the window's launcher and icon.
WAYLAND_DEBUG=client "$tembrik" --quit-after-first-paint 2>"$work/protocol" || fail "the first start failed"
grep -q 'set_app_id("org.tembrik.Tembrik")' "$work/protocol" ||
  fail "app id: $(grep -o 'set_app_id([^)]*)' "$work/protocol")"

start_tembrik_commands
if ((out_h >= 600)); then
  wait_for_state normal
  ((width == limit_w && height == limit_h)) || fail "the window opens at ${width}x${height}, its limit ${limit_w}x${limit_h}"
  [[ "$scroll" == none ]] || fail "scroll bars at the size limit: $scroll"
  check_window
  check_calendar
  normal_jan="$jan_x $jan_y"
  echo "twelve month boxes shown; grey beside December: $december_right_grey right, $december_below_grey below"

  ask maximize
  wait_for_state "maximized $((out_w - frame_l - frame_r))x$((out_h - frame_t - frame_b))"
  check_window
  check_calendar
  [[ "$jan_x $jan_y" == "$normal_jan" ]] || fail "maximized, January moved from $normal_jan to $jan_x $jan_y"
  ((december_right_grey > box_w && december_below_grey > box_w)) ||
    fail "maximized, grey beside December only $december_right_grey right and $december_below_grey below"
  echo "maximized: the picture in its place, grey beside December: $december_right_grey right, $december_below_grey below"

  ask fullscreen
  wait_for_state "fullscreen ${out_w}x${out_h}"
  check_window
  check_calendar
  [[ "$jan_x $jan_y" == "$normal_jan" ]] || fail "full screen, January moved from $normal_jan to $jan_x $jan_y"

  ask restore
  wait_for_state "normal ${limit_w}x${limit_h}"
  [[ "$scroll" == none ]] || fail "scroll bars after the restore: $scroll"
  check_window
  check_calendar
else
  wait_for_state maximized
  check_window
  ((win_w == out_w && win_h == out_h)) || fail "the maximized window does not fill the output"
  [[ "$scroll" != none ]] || fail "no scroll bars although the calendar does not fit"

  ask restore
  wait_for_state normal
  check_window
fi

ask close
wait_for_end
((status == 0)) || fail "exit status $status after closing the window: $(cat "$work/stderr")"
