#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. The display number is
# drawn at random from a wide range, and Xvfb says on -displayfd once it takes
# connections, or fails at once when another server holds that number; then
# another number is tried. Neither xvfb-run -a nor Xvfb's own -displayfd search
# will do where several test runs share the machine (two builds, two
# checkouts): both take the lowest free number, which a server that is just
# ending may still clean up after, taking the new server's socket with it.
#   own-x-server.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size="$1"
shift
ready="$(mktemp)"
log="$(mktemp)"
server=""
trap '[[ -z "$server" ]] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }; rm -f "$ready" "$log"' EXIT

# Starts Xvfb on display $1 and waits until it is ready: true once it takes
# connections, false when it ended (the number was taken).
start_server() {
  : >"$ready"
  Xvfb ":$1" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>"$log" &
  server=$!
  local number
  for ((tries = 0; tries < 300; tries++)); do
    if read -r number <"$ready" && [[ "$number" == "$1" ]]; then
      return 0
    fi
    if ! kill -0 "$server" 2>/dev/null; then
      wait "$server" 2>/dev/null || true
      server=""
      return 1
    fi
    sleep 0.1
  done
  cat "$log" >&2
  echo "own-x-server.sh: Xvfb on :$1 never became ready" >&2
  exit 1
}

display=""
for ((attempt = 0; attempt < 20; attempt++)); do
  candidate=$((1000 + RANDOM % 30000))
  if start_server "$candidate"; then
    display="$candidate"
    break
  fi
done
[[ -n "$display" ]] || { cat "$log" >&2; echo "own-x-server.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
