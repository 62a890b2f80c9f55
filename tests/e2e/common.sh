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

# The id of the first visible window whose whole name is $1, waiting up to 30 s.
wait_for_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
