# Shared by the end-to-end scripts: a private settings folder, the X platform,
# and a clean end of the program.
set -euo pipefail
tembrik="$1"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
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

# The id of the first visible window whose whole name is $1, waiting up to 30 s.
wait_for_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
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
