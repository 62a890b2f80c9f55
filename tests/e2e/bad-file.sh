#!/usr/bin/env bash
# Starts Tembrik with a file that does not exist: a message box titled
# "Tembrik" waits for the user; after Enter the program ends with a non-zero
# exit status and no main window was shown.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik "$work/missing.cal"
box="$(wait_for_window 'Tembrik')" || fail "no message box"
[[ -n "$box" ]] || fail "no message box"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program did not wait for the message to be read"
[[ "$(xdotool search --onlyvisible --name '^Tembrik$' | wc -l)" -eq 1 ]] || fail "more than the message box is shown"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
wait_for_end
((status != 0)) || fail "exit status 0 after a file that cannot be opened"
echo "ended with exit status $status"
