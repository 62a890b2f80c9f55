# Shared by the end-to-end scripts: a home and settings, state (the recovery
# copies of unsaved changes), cache, data and runtime folders of the test's
# own, the X platform, and a clean end of the program. The display and the
# session bus are the test's own too (own-x-server.sh and dbus-run-session in
# CMakeLists.txt); no accessibility bus is given from outside.
set -euo pipefail
tembrik="$1"
work="$(mktemp -d)"
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  report_state >&2
  exit 1
}

# What the display and the program were doing when a check failed: the
# program's error output and state, every window with its name, and a
# screenshot kept in the test's working folder. Each part is left out where
# it has nothing to show (no display, no program running).
report_state() {
  set +e
  local shot="$PWD/$(basename "$0" .sh)-failure-$$.png"
  echo "---- state at the failure ($(date +%T.%N))"
  if [[ -s "$work/stderr" ]]; then
    echo "-- the program's error output:"
    cat "$work/stderr"
  fi
  if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
    local ended=0
    wait "$pid" 2>/dev/null || ended=$?
    echo "-- the program, $pid, has ended (status $ended)"
  elif [[ -n "$pid" ]]; then
    echo "-- the program, $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    local task
    for task in /proc/"$pid"/task/*; do
      echo "thread ${task##*/} $(cat "$task/comm"): $(awk '/^State:/ { print $2 }' "$task/status")" \
        "in $(cat "$task/wchan")"
    done
    if command -v gdb >/dev/null; then
      echo "-- where its main thread was:"
      timeout 60 gdb -p "$pid" -batch -nx -ex 'set print frame-arguments none' -ex 'bt 30' 2>/dev/null | grep '^#'
    fi
  fi
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    echo "-- visible windows on $DISPLAY (id, geometry, name):"
    local id
    for id in $(xdotool search --name '' 2>/dev/null); do
      xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
        /Map State:/ { state = $3 } /Width:/ { w = $2 } /Height:/ { h = $2 }
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        NR == 2 { sub(/^[^"]*/, ""); name = $0 }
        END { if (state == "IsViewable") print id, w "x" h "+" x "+" y, name }'
    done
    echo "-- focus: $(xdotool getwindowfocus getwindowname 2>/dev/null)"
    import -window root "$shot" 2>/dev/null && echo "-- screenshot of the display: $shot"
  fi
  if [[ -n "${WAYLAND_DISPLAY:-}" ]] && declare -F weston_shot >/dev/null && weston_shot 2>/dev/null; then
    mv "$work/shot.png" "$shot" && echo "-- screenshot of the compositor's output: $shot"
  fi
  echo "----"
}

[[ -x "$tembrik" ]] || fail "no program at $tembrik"

# Starts the program with the given arguments in the background, its error
# output kept in $work/stderr.
start_tembrik() {
  "$tembrik" "$@" 2>"$work/stderr" &
  pid=$!
}

# Waits up to 30 s for the program to end; sets $status to its exit status.
wait_for_end() {
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end"
  status=0
  wait "$pid" || status=$?
  pid=""
  if grep -qE "Sanitizer|runtime error" "$work/stderr"; then
    cat "$work/stderr" >&2
    fail "sanitizer report"
  fi
}

# Whether the program started last is still running (or none was started).
running() {
  [[ -z "$pid" ]] || kill -0 "$pid" 2>/dev/null
}

# Runs the command $2... until it succeeds, every quarter second, for at most
# $1 seconds; fails when it never did, and at once when the program ended on
# the way. Generous limits keep a busy machine from failing a check that only
# needs time.
retry_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) && running || return 1
    sleep 0.25
  done
}

# Changes the date order of window $1 to dd/mm/yyyy: Alt+O opens the Options
# menu, whose first item's first item that is.
choose_day_month_year() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers alt+o
  sleep 0.5
  xdotool key --clearmodifiers Return Return
}

# Starts the window manager $1 (xfwm4, metacity or openbox) and waits until it
# manages the screen; it is stopped when the script ends.
start_window_manager() {
  case "$1" in
    xfwm4) xfwm4 --compositor=off 2>"$work/wm-stderr" & ;;
    metacity | openbox) "$1" 2>"$work/wm-stderr" & ;;
    *) fail "unknown window manager '$1'" ;;
  esac
  wm_pid=$!
  trap 'stop_manager; cleanup' EXIT
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "$1 ended: $(cat "$work/wm-stderr")"
    sleep 0.2
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "$1 did not start"
}
stop_manager() {
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
}

# The id of the first visible window whose whole name is $1, waiting up to 30 s
# (not when the program has ended). A search that fails because a window went
# away while it looked (a menu closing) is tried again.
wait_for_window() {
  local deadline=$((SECONDS + 30)) found=""
  until found="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" && [[ -n "$found" ]]; do
    ((SECONDS < deadline)) && running || return 1
    sleep 0.25
  done
  echo "$found"
}

# Presses the key $3 in the window $1 and waits until no visible window is
# named $2 any more.
close_with_key() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers "$3"
  retry_for 30 bash -c "! xdotool search --onlyvisible --name '^$2\$' >/dev/null" || fail "$2 stayed open"
}

# File, Exit in the main window $window: the program must end with status 0.
exit_from_menu() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+f x
  wait_for_end
  ((status == 0)) || fail "exit status $status after File, Exit"
}

# Horizontal runs of at least $2 pixels of colour $1 left of x = $3 in the
# last screenshot, $work/shot.png, one "x y length" line each, sorted by y then x.
runs() {
  # A plain-text bitmap of the screenshot: 1 where it has the colour, 0 elsewhere.
  convert "$work/shot.png" -alpha off -fill '#FE00FE' -opaque "$1" -fill white +opaque '#FE00FE' \
    -fill black -opaque '#FE00FE' -compress none pbm:- |
    awk -v min="$2" -v limit="$3" '
      function flush() { if (len >= min) print start, y, len; len = 0 }
      NR == 1 { next }
      NR == 2 { width = $1; next }
      {
        for (i = 1; i <= NF; i++) {
          x = n % width
          if (x == 0) { flush(); y = int(n / width) }
          n++
          if ($i == 1 && x < limit) { if (!len) start = x; len++ } else flush()
        }
      }
      END { flush() }'
}

# The month boxes in the last screenshot: "<length> <count>" of the most common
# length of long black lines, each box having a top and a bottom line of that
# length (count 24 for the twelve boxes). The lines are left in $work/black.txt.
month_boxes() {
  runs '#000000' 50 100000 >"$work/black.txt"
  awk '{ count[$3]++ } END { for (len in count) if (count[len] > best) { best = count[len]; box = len }
                              print box, best }' "$work/black.txt"
}

# The light grey right of and below December's box in the last screenshot, in
# pixels, after month_boxes found boxes $1 pixels wide: sets december_right_grey
# and december_below_grey.
grey_beside_december() {
  local dec_x dec_bottom
  read -r dec_x dec_bottom < <(awk -v len="$1" '$3 == len { if ($1 > x) x = $1; if ($2 > y) y = $2 }
                                                END { print x, y }' "$work/black.txt")
  december_right_grey="$(convert "$work/shot.png" -crop "100000x1+$((dec_x + $1))+$((dec_bottom - 5))" \
    +repage -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 { if (index($0, "#C0C0C0") && $1 == n) n++ } END { print n + 0 }')"
  december_below_grey="$(convert "$work/shot.png" -crop "1x100000+$((dec_x + 5))+$((dec_bottom + 1))" \
    +repage -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 { if (index($0, "#C0C0C0") && $2 == n) n++ } END { print n + 0 }')"
}

# The top left corner of January's box (the first of the boxes $1 pixels wide)
# after month_boxes: "x y".
january_corner() {
  awk -v len="$1" '$3 == len { if (!n || $1 < x) x = $1; if (!n || $2 < y) y = $2; n++ } END { print x, y }' \
    "$work/black.txt"
}
