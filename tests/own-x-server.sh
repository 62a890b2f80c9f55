#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: Xvfb takes a display
# number that no other X server on the machine holds (-displayfd), and says
# which once it is ready. xvfb-run -a guesses a free number instead, and two
# test runs on one machine (two builds, two checkouts) can guess the same one:
# the test then talks to the other run's server and loses it when that run
# ends.
#   own-x-server.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size="$1"
shift
ready="$(mktemp)"
log="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>"$log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ready" "$log"' EXIT
# The number comes as one line once the server takes connections.
number=""
for ((tries = 0; tries < 300; tries++)); do
  if read -r number <"$ready"; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$log" >&2
    echo "own-x-server.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
[[ "$number" =~ ^[0-9]+$ ]] || { cat "$log" >&2; echo "own-x-server.sh: no display from Xvfb" >&2; exit 1; }
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
