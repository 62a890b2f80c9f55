#!/usr/bin/env bash
# The write path seen from the system calls, under strace: the folder is synced
# after the rename, and a failure injected into a call of the write (fchmod,
# fsync of the file, fsync of the folder) fails the export with the cause while
# the old file keeps its bytes. Skipped (status 77) where strace is missing or
# may not trace.
#   check-faults.sh TEMBRIK
set -euo pipefail
tembrik="$1"
if ! command -v strace >/dev/null; then
  echo "SKIPPED: strace (Debian package strace) is not installed"
  exit 77
fi
if ! strace -o /dev/null true 2>/dev/null; then
  echo "SKIPPED: strace may not trace here (ptrace refused)"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME="$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The leak checker of a sanitizer build cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$tembrik" --export year.png || fail "the first export failed"

# After the rename of the temporary file over year.png, the folder is synced.
strace -f -e trace=openat,renameat,renameat2,fsync -o trace.log "$tembrik" --export year.png
awk '
  /rename.*"\.year\.png\.tembrik-[A-Za-z0-9]+".*"year\.png"\) = 0/ { renamed = 1; next }
  renamed && /openat\([0-9]+, "\.", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY\) = [0-9]+/ { folder = $NF; next }
  renamed && folder != "" && $0 ~ "fsync\\(" folder "\\) += 0" { synced = 1 }
  END { exit synced ? 0 : 1 }' trace.log || { tail -n 20 trace.log >&2; fail "the folder was not synced after the rename"; }
echo "the folder is synced after the rename"

# Each fault: the strace fault, then the message it must give.
faults=(
  "fchmod:error=EPERM" "tembrik: year.png: access denied: Operation not permitted"
  "fsync:error=EIO" "tembrik: year.png: write error: Input/output error"
  "fsync:error=ENOSPC:when=2" "tembrik: year.png: disk full: No space left on the device"
)
printf 'the old bytes' >year.png
for ((i = 0; i < ${#faults[@]}; i += 2)); do
  status=0
  strace -f -o /dev/null -e inject="${faults[i]}" "$tembrik" --export year.png 2>err.txt || status=$?
  ((status == 1)) || fail "${faults[i]}: exit status $status"
  [[ "$(cat err.txt)" == "${faults[i + 1]}" ]] || fail "${faults[i]}: message '$(cat err.txt)'"
  # A folder sync fails after the rename: the new bytes are there, but not known to be on the disk.
  if [[ "${faults[i]}" != *when=2 ]]; then
    [[ "$(cat year.png)" == "the old bytes" ]] || fail "${faults[i]}: the old bytes are gone"
  fi
  leftovers="$(find . -name '.year.png.tembrik-*')"
  [[ -z "$leftovers" ]] || fail "${faults[i]}: temporary file left: $leftovers"
  echo "${faults[i]}: ${faults[i + 1]}"
done
