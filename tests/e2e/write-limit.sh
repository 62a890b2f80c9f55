#!/usr/bin/env bash
# Saves a calendar while a file-size limit, set on the program alone, lets no
# file grow past 20 bytes: the save fails with a message box, the program goes
# on with the user's work, the file keeps its old bytes and no temporary file
# is left beside it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# A new calendar as the program saves it: 65 bytes.
printf '\xd0\x07\x00\x00.\x02\x00\x00\x00\x00\x00\x00\x00' >"$work/saved.cal"
printf '\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x1f\x00\x00\x00\x0c\x00\x00\x00\xb7\x0b\x00\x00' >>"$work/saved.cal"
printf '\x01\x00\x00\x00' >>"$work/saved.cal"
head -c 24 /dev/zero >>"$work/saved.cal"
cp "$work/saved.cal" "$work/old.cal"

prlimit --fsize=20 -- "$tembrik" "$work/saved.cal" 2>"$work/stderr" &
pid=$!
window="$(wait_for_window 'saved.cal - Tembrik')" || fail "no window"
[[ -n "$window" ]] || fail "no window"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+s

# The message box has the program's name for its caption, as the window has.
message_box() {
  box="$(xdotool search --onlyvisible --name '^Tembrik$' | grep -vx "$window" | head -n 1)"
  [[ -n "$box" ]]
}
retry_for 30 message_box || fail "no message box after the failed save"
kill -0 "$pid" 2>/dev/null || fail "the program ended on the file-size limit"
cmp -s "$work/saved.cal" "$work/old.cal" || fail "the calendar file lost its old bytes"
leftovers="$(find "$work" -maxdepth 1 -name '.saved.cal.*')"
[[ -z "$leftovers" ]] || fail "temporary file left behind: $leftovers"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
kill -0 "$pid" 2>/dev/null || fail "the program ended after the message"
echo "the save failed with a message; the program and the old file are still there"
