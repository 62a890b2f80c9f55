#!/usr/bin/env bash
# A window killed with unsaved changes: the next start asks "Tembrik was
# closed with unsaved changes to my.cal. Restore them?". Restore shows the
# change as a modified my.cal, which Save writes to my.cal; Discard removes the
# copy.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

copies="$XDG_STATE_HOME/tembrik"
# A new calendar as the program saves it: 65 bytes, date order 2 at offset 5.
printf '\xd0\x07\x00\x00.\x02\x00\x00\x00\x00\x00\x00\x00' >"$work/my.cal"
printf '\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x1f\x00\x00\x00\x0c\x00\x00\x00\xb7\x0b\x00\x00' >>"$work/my.cal"
printf '\x01\x00\x00\x00' >>"$work/my.cal"
head -c 24 /dev/zero >>"$work/my.cal"

date_order() {
  od -An -tu1 -j5 -N1 "$work/my.cal" | tr -d ' '
}

copy_count() {
  find "$copies" -name '*.recovery' 2>/dev/null | wc -l
}

has_copy() {
  (($(copy_count) == 1))
}

# Opens my.cal, changes its date order to dd/mm/yyyy and kills the program
# once the change is kept.
change_and_kill() {
  start_tembrik "$work/my.cal"
  window="$(wait_for_window 'my.cal - Tembrik')" || fail "no window named my.cal - Tembrik"
  [[ -n "$window" ]] || fail "no window named my.cal - Tembrik"
  choose_day_month_year "$window"
  retry_for 20 has_copy || fail "no recovery copy after a change"
  kill -9 "$pid"
  { wait "$pid"; } 2>/dev/null || true
  pid=""
}

# Starts the program without a file and waits for the question over its window.
start_and_wait_for_question() {
  start_tembrik
  question() {
    box="$(xdotool search --onlyvisible --name '^Tembrik$' | head -n 1)"
    [[ -n "$box" ]]
  }
  retry_for 30 question || fail "no question about the unsaved changes"
  xdotool windowfocus --sync "$box"
}

caption_is() {
  xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

change_and_kill
start_and_wait_for_question
xdotool key --clearmodifiers alt+r
retry_for 20 caption_is 'my.cal\* - Tembrik' || fail "the restored change is not a modified my.cal"
window="$(xdotool search --onlyvisible --name '^my.cal\* - Tembrik$' | head -n 1)"
(($(date_order) == 2)) || fail "the file changed before a save"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+s
retry_for 20 caption_is 'my.cal - Tembrik' || fail "no save of the restored change"
(($(date_order) == 1)) || fail "the saved file has date order $(date_order), not the restored 1"
(($(copy_count) == 0)) || fail "a recovery copy is left after the save"
exit_from_menu
echo "restored: the change came back as a modified my.cal, and Save wrote it there"

# Again, and Discard: the copy is gone and nothing of it is shown.
printf '\x02' | dd of="$work/my.cal" bs=1 seek=5 conv=notrunc status=none
change_and_kill
start_and_wait_for_question
xdotool key --clearmodifiers alt+d
no_copy() {
  (($(copy_count) == 0))
}
retry_for 20 no_copy || fail "the declined copy is still there"
window="$(xdotool search --onlyvisible --name '^Untitled - Tembrik$' | head -n 1)"
[[ -n "$window" ]] || fail "not a new, unmodified calendar after Discard"
xdotool windowfocus --sync "$window"
(($(date_order) == 2)) || fail "the declined change reached the file"
remaining="$(find "$copies" -mindepth 1)"
[[ -z "$remaining" ]] || fail "left in the recovery folder: $remaining"
exit_from_menu
echo "declined: the copy is gone"
