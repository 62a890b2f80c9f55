#!/usr/bin/env bash
# File, Print Setup in the real program opens the page setup dialog: the
# program loads the printing library only then, from where it is installed
# beside the window program. Escape closes the dialog, and File, Exit ends the
# program without a question.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Tembrik"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f r
dialog="$(wait_for_window 'Page Setup')" || fail "no Page Setup dialog; windows: $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' ';')"
[[ -n "$dialog" ]] || fail "no Page Setup dialog"
echo "Page Setup dialog shown"

xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Escape
retry_for 30 bash -c "! xdotool search --onlyvisible --name '^Page Setup\$' >/dev/null" || fail "the Page Setup dialog stayed open"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f x
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit"
