#!/usr/bin/env bash
# A session bus and an accessibility bus that take the connection and never
# answer (a bus daemon that hangs): the window opens all the same, after one
# line on standard error for each bus, and File, Exit ends the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# A local socket that lets clients connect and never reads from them.
python3 -c 'import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
time.sleep(600)' "$work/silent.sock" &
listener=$!
trap 'kill "$listener" 2>/dev/null || true; cleanup' EXIT
retry_for 10 test -S "$work/silent.sock" || fail "no socket for the silent bus"

DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent.sock" AT_SPI_BUS_ADDRESS="unix:path=$work/silent.sock" \
  start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window while the buses do not answer"
said="$(grep -c "does not answer: the window starts without it" "$work/stderr" || true)"
((said == 2)) || fail "said $said times: $(cat "$work/stderr")"
exit_from_menu
echo "the window opened without the buses that did not answer: $(cat "$work/stderr")"
