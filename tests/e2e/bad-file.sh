#!/usr/bin/env bash
# Starts Tembrik with a file that does not exist: a message box titled
# "Tembrik" waits for the user, with no main window shown yet; after Enter the
# window opens on a new calendar, and File, Exit ends it with exit status 0.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik "$work/missing.cal"
box="$(wait_for_window 'Tembrik')" || fail "no message box"
[[ -n "$box" ]] || fail "no message box"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program did not wait for the message to be read"
[[ "$(xdotool search --onlyvisible --name '^Tembrik$' | wc -l)" -eq 1 ]] || fail "more than the message box is shown"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no new calendar after the message"
exit_from_menu
echo "ended with exit status $status"
