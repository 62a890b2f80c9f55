# Shared by the Wayland end-to-end scripts (after common.sh): a weston
# compositor of its own on the headless backend, the program on the toolkit's
# Wayland platform with no X display to fall back to, and screenshots.

# The toolkit's Wayland platform draws the window frame only after it has
# started the EGL client-buffer integration, which loads the machine's GL
# driver; without one the window has no frame, and weston then restores it
# from full screen at the full screen's size. So the tests have Mesa's driver
# (scripts/install-deps.sh) on every machine. A driver that unloads itself at
# the end leaves its memory unnamed in a sanitizer's leak report: a full
# stack for each allocation names the toolkit's code that started it, which
# the leak suppressions (scripts/lsan.supp) know. Programs without the
# sanitizer ignore the option.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# Starts weston with one output of $1 (WIDTHxHEIGHT pixels): a plain green
# background, no panel and no on-screen keyboard, the screenshot protocol
# enabled (--debug). Returns once the background is drawn.
start_weston() {
  local size="$1"
  mkdir "$work/shots"
  cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff00ff00
[input-method]
path=/bin/true
EOF
  weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --idle-time=0 \
    --width="${size%x*}" --height="${size#*x}" --socket=tembrik-test --debug >"$work/weston.log" 2>&1 &
  weston_pid=$!
  trap 'stop_weston; cleanup' EXIT
  export WAYLAND_DISPLAY=tembrik-test QT_QPA_PLATFORM=wayland
  unset DISPLAY
  background_drawn() {
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
    weston_shot 2>/dev/null && [[ "$(convert "$work/shot.png" -format '%[hex:p{0,0}]' info:)" == 00FF00* ]]
  }
  retry_for 30 background_drawn || fail "weston did not draw its background: $(cat "$work/weston.log")"
}

stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
}

# The whole output as $work/shot.png.
weston_shot() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter >/dev/null) || return 1
  mv "$work"/shots/*.png "$work/shot.png"
}

# Starts the program with the window state commands on standard input
# (see app/WindowStateCommands.h) and the given arguments.
start_tembrik_commands() {
  coproc tembrik_io { exec "$tembrik" --window-state-commands "$@" 2>"$work/stderr"; }
  pid=$tembrik_io_PID
}

# Sends command $1 and sets $answer to the program's answer.
ask() {
  echo "$1" >&"${tembrik_io[1]}" || fail "the program is gone: $(cat "$work/stderr")"
  read -r -t 10 answer <&"${tembrik_io[0]}" || fail "no answer to '$1': $(cat "$work/stderr")"
}

# Asks for reports until the window stands as $1 ("<state> <width>x<height>")
# in two reports a second apart, for at most 30 s; then takes a screenshot.
# Sets the report's fields: state, width, height, limit_w, limit_h, the frame's
# margins frame_l, frame_t, frame_r, frame_b, scroll and status_bottom.
wait_for_state() {
  local wanted="$1" previous=""
  settled() {
    ask report
    [[ " $answer " == " $wanted "* && "$answer" == "$previous" ]] && return 0
    previous="$answer"
    sleep 0.75
    return 1
  }
  retry_for 30 settled || fail "the window did not become '$wanted'; last report: $answer"
  read -r state size _ limit _ frame _ scroll _ status_bottom <<<"$answer"
  width=${size%x*} height=${size#*x} limit_w=${limit%x*} limit_h=${limit#*x}
  IFS=, read -r frame_l frame_t frame_r frame_b <<<"$frame"
  weston_shot || fail "no screenshot"
}

# The window's place in the last screenshot, everything that is not the green
# background: sets win_x, win_y, win_w and win_h.
window_on_screen() {
  # Background black, all else white, and a black border that the trim box
  # is measured against.
  read -r win_w win_h win_x win_y <<<"$(convert "$work/shot.png" -alpha off -fill white -opaque black \
    -fill black -opaque '#00FF00' -fill white +opaque black -bordercolor black -border 1 -format '%@' info: |
    tr 'x+' '  ')"
  ((win_x -= 1, win_y -= 1, 1))
}
