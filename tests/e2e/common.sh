# Shared by the end-to-end scripts: private settings and state folders (the
# recovery copies of unsaved changes), the X platform, and a clean end of the
# program.
set -euo pipefail
tembrik="$1"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state"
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
  exit 1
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

# Runs the command $2... until it succeeds, every quarter second, for at most
# $1 seconds; fails when it never did. Generous limits keep a busy machine from
# failing a check that only needs time.
retry_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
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

# The id of the first visible window whose whole name is $1, waiting up to 30 s.
# A search that fails because a window went away while it looked (a menu
# closing) is tried again.
wait_for_window() {
  local deadline=$((SECONDS + 30)) found=""
  until found="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" && [[ -n "$found" ]]; do
    ((SECONDS < deadline)) || return 1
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
