#!/usr/bin/env bash
# Where the window has nowhere to appear, the program says so in one line on
# standard error and ends with status 1, without a core dump: no display named,
# an X display where no server answers, a Wayland display where no compositor
# answers, both, a platform that does not exist, and the Wayland platform
# plugin missing (the window program beside a qt.conf that points the toolkit
# at a folder with no plugins). --export needs no display at all.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
unset QT_QPA_PLATFORM

# An X display number with no server: no socket and no lock file.
x=90
while [[ -e /tmp/.X11-unix/X$x || -e /tmp/.X$x-lock ]]; do x=$((x + 1)); done

# A copy of the window program that finds no toolkit plugins.
window_program="$(dirname "$tembrik")/../libexec/tembrik/tembrik-window"
mkdir "$work/no-plugins" "$work/bare"
cp "$window_program" "$work/bare/"
printf '[Paths]\nPrefix=%s\n' "$work/no-plugins" >"$work/bare/qt.conf"

failures=0
# check NAME EXPECTED-TEXT PROGRAM [VARIABLE=VALUE...]: runs PROGRAM with only
# the variables given (and the common ones) and checks its end.
check() {
  local name="$1" expected="$2" program="$3"
  shift 3
  mkdir -p "$work/case"
  local status=0
  (cd "$work/case" && ulimit -c unlimited &&
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 30 "$program" >/dev/null 2>"$work/case-stderr") || status=$?
  local lines
  lines=$(wc -l <"$work/case-stderr")
  echo "$name: status $status, $(cat "$work/case-stderr")"
  if ((status != 1 || lines != 1)) || ! grep -qF -- "$expected" "$work/case-stderr" ||
    compgen -G "$work/case/core*" >/dev/null; then
    echo "FAIL: $name: wanted status 1 and one line with '$expected'" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$work/case"
}

check "no display" "no display found" "$tembrik"
check "X display without a server" "no X server answers at ':$x' (DISPLAY)" "$tembrik" DISPLAY=":$x"
check "Wayland display without a compositor" \
  "no Wayland compositor answers at 'tembrik-none' (WAYLAND_DISPLAY); DISPLAY is not set" \
  "$tembrik" WAYLAND_DISPLAY=tembrik-none
check "neither answers" \
  "no Wayland compositor answers at 'tembrik-none' (WAYLAND_DISPLAY); no X server answers at ':$x' (DISPLAY)" \
  "$tembrik" WAYLAND_DISPLAY=tembrik-none DISPLAY=":$x"
check "no such platform" "there is no platform plugin 'nosuch' (check QT_QPA_PLATFORM)" \
  "$tembrik" QT_QPA_PLATFORM=nosuch DISPLAY=":$x"
check "Wayland platform plugin missing" "the Wayland platform plugin is missing (install qt6-wayland)" \
  "$work/bare/tembrik-window" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tembrik-none
((failures == 0)) || fail "$failures of the cases above"

# The picture export runs with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY "$tembrik" --export "$work/year.png" || fail "--export without a display failed"
[[ "$(file -b --mime-type "$work/year.png")" == image/png ]] || fail "--export wrote no PNG"
echo "--export without a display: $(file -b "$work/year.png")"
