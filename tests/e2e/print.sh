#!/usr/bin/env bash
# Printing in the real program under the window manager openbox, with no print
# system in reach: File, Print Setup says that no printer is installed; File,
# Print Preview shows the year's page and Escape closes it; File, Exit then
# ends the program without a question. The preview window's screenshot must
# show the page: a large light grey field (the year picture's ground) on the
# preview's own background.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export CUPS_SERVER="$work/no-cups.sock"
start_window_manager openbox

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Untitled - Tembrik"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f r
message="$(wait_for_window 'Tembrik')" || fail "no message box; windows: $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' ';')"
[[ -n "$message" ]] || fail "no message box after Print Setup"
echo "Print Setup answered with a message box"
close_with_key "$message" Tembrik Return

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f v
preview="$(wait_for_window 'Print Preview')" || fail "no Print Preview dialog"
[[ -n "$preview" ]] || fail "no Print Preview dialog"
# The page is drawn after the dialog shows.
page_shown() {
  import -window "$preview" "$work/shot.png"
  grey="$(convert "$work/shot.png" -alpha off -fill black +opaque '#C0C0C0' -fill white -opaque '#C0C0C0' \
    -format '%[fx:round(mean*w*h)]' info:)"
  ((grey > 20000))
}
retry_for 30 page_shown || fail "the preview shows no page of the year ($grey light grey pixels)"
echo "Print Preview shown; $grey light grey pixels"

close_with_key "$preview" 'Print Preview' Escape
exit_from_menu
