#!/usr/bin/env bash
# A settings file that is a named pipe or a folder is never opened: the
# program opens a calendar at once, with the default settings, says so in one
# line on standard error, and leaves the pipe or folder as it was.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
mkdir -p "$settings"
# The settings file, the lock file beside it (taken while the recent-file list
# is written: the calendar opened adds to it) and the organisation's file.
: >"$work/my.cal"
for row in "pipe:$settings/Tembrik.conf" "pipe:$settings/Tembrik.conf.lock" "pipe:$settings.conf" \
  "folder:$settings/Tembrik.conf"; do
  kind="${row%%:*}"
  place="${row#*:}"
  if [[ "$kind" == pipe ]]; then mkfifo "$place"; else mkdir "$place"; fi
  start_tembrik "$work/my.cal"
  window="$(wait_for_window 'my.cal - Tembrik')" || fail "no window with a $kind at $place"
  [[ -n "$window" ]] || fail "no window with a $kind at $place"
  exit_from_menu
  if [[ "$kind" == pipe ]]; then [[ -p "$place" ]]; else [[ -d "$place" ]]; fi || fail "the $kind at $place was replaced"
  said="$(grep -c "is not a regular file: starting with the default settings" "$work/stderr" || true)"
  ((said == 1)) || fail "said $said times: $(cat "$work/stderr")"
  rm -r "$place"
  echo "a $kind at $place: started with the default settings"
done
