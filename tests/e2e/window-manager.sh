#!/usr/bin/env bash
# Starts Tembrik without arguments under the window manager $2 (xfwm4,
# metacity or openbox). Where the screen's work area has room for the
# window's size limit (its maximum size hint), the window opens at exactly
# that size, not maximized, and shows all twelve month boxes with no more
# than a few pixels of grey right of and below December.
# Where it has no room, the window is maximized and fills the work area.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
manager="$2"

start_window_manager "$manager"

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Tembrik"

# "left top width height" of the window's client area on the screen.
client_geometry() {
  xwininfo -id "$window" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /Width/ { w = $2 } /Height/ { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }'
}
# The window manager frames the window first (it then sets _NET_FRAME_EXTENTS).
framed() {
  xprop -id "$window" _NET_FRAME_EXTENTS | grep -q ' = '
}
retry_for 20 framed || fail "$manager did not frame the window"
read -r max_w max_h < <(xprop -id "$window" WM_NORMAL_HINTS |
  awk '/program specified maximum size/ { print $5, $7 }')
[[ -n "${max_h:-}" ]] || fail "the window gives no maximum size"
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | tr -d ',' | awk '{ print $3, $4, $5, $6 }')
frame_extents() {
  read -r frame_l frame_r frame_t frame_b < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
    awk '{ print $3 + 0, $4 + 0, $5 + 0, $6 + 0 }')
}
frame_extents
too_small=0
((max_w + frame_l + frame_r > area_w || max_h + frame_t + frame_b > area_h)) && too_small=1
maximized() {
  [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
# It may then place and size the window in several steps: wait until the
# window is maximized where the screen is too small for it, and two looks half
# a second apart agree.
previous=""
settled() {
  geometry="$(client_geometry)"
  state="$(xprop -id "$window" _NET_WM_STATE)"
  ((!too_small)) || maximized || return 1
  [[ "$geometry $state" == "$previous" ]] && return 0
  previous="$geometry $state"
  sleep 0.5
  return 1
}
retry_for 20 settled || fail "the window did not settle: last at $geometry, $state"
read -r left top width height <<<"$geometry"
frame_extents  # a maximized window may have a frame of its own
echo "$manager: client ${width}x${height} at ($left,$top), size limit ${max_w}x${max_h}," \
  "work area ${area_w}x${area_h}, frame $frame_l $frame_r $frame_t $frame_b; $state"

if ((too_small)); then
  ((width + frame_l + frame_r == area_w && height + frame_t + frame_b == area_h)) ||
    fail "the maximized window does not fill the ${area_w}x${area_h} work area"
  echo "maximized on a screen too small for the whole calendar"
else
  [[ "$state" != *MAXIMIZED* ]] || fail "the window is maximized although the screen has room"
  ((width == max_w && height == max_h)) || fail "the window is ${width}x${height}, its limit ${max_w}x${max_h}"
  ((left - frame_l >= area_x && top - frame_t >= area_y &&
    left + width + frame_r <= area_x + area_w && top + height + frame_b <= area_y + area_h)) ||
    fail "the window reaches beyond the work area"

  # The calendar picture as the program draws it: twelve boxes of this width.
  "$tembrik" --export "$work/shot.png" 2>>"$work/stderr" || fail "--export failed"
  read -r box_w boxes < <(month_boxes)
  ((boxes == 24)) || fail "the exported picture shows $((boxes / 2)) boxes"

  # The screen within the window's client area.
  for _ in $(seq 1 20); do
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/shot.png"
    read -r shown_w shown < <(month_boxes)
    ((shown == 24 && shown_w == box_w)) && break
    sleep 0.5
  done
  ((shown == 24 && shown_w == box_w)) ||
    fail "$((shown / 2)) whole month boxes on screen (lines of $shown_w pixels, the picture's are $box_w)"
  grey_beside_december "$box_w"
  echo "twelve month boxes shown; grey beside December: $december_right_grey right, $december_below_grey below"
  # A few pixels: the calendar's own margin and the spare of the size limit,
  # far less than a quarter of a month box.
  ((december_right_grey <= box_w / 4 && december_below_grey <= box_w / 4)) ||
    fail "too much grey beside December for boxes $box_w pixels wide"
fi

xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+f x
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit"
