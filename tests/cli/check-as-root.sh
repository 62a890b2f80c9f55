#!/usr/bin/env bash
# Saves that need root to set up, through the real program:
# - a teammate's file in a shared folder (owner root, group nogroup, mode 0660)
#   saved by another user (nobody, writing through the group) keeps its owner,
#   group, mode and inode: it is written in place, since a new file could not
#   have that owner;
# - on a full file system (a small tmpfs in a mount namespace of its own) a
#   save fails with "Disk full ... No space left on the device." and the old
#   bytes stay, whether the file is replaced or (with a second hard link)
#   written in place;
# - a link that another user planted in a shared sticky folder is not followed
#   where fs.protected_symlinks forbids it, as the shell's redirection is not
#   (only where the machine has that protection on).
# It runs only as root and only when TEMBRIK_SYSTEM_TESTS=1 (CI sets it);
# otherwise it reports a skip (status 77).
#   check-as-root.sh TEMBRIK
set -euo pipefail
export LC_ALL=C
skip=77
tembrik="$1"
if [ "${TEMBRIK_SYSTEM_TESTS:-}" != 1 ]; then
  echo "skipped: needs root and mounts a file system; set TEMBRIK_SYSTEM_TESTS=1 to run it"
  exit "$skip"
fi
[ "$(id -u)" -eq 0 ] || { echo "this check needs root" >&2; exit 1; }
# The mounts stay in a namespace of their own and go with it.
if [ -z "${TEMBRIK_IN_NAMESPACE:-}" ]; then
  exec env TEMBRIK_IN_NAMESPACE=1 unshare --mount --propagation private bash "$0" "$@"
fi
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'cd /; umount "$work/small" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 0777 "$work"
export XDG_CONFIG_HOME="$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The shared file, saved by another user.
printf 'the old bytes' >"$work/shared.png"
chown root:65534 "$work/shared.png"
chmod 0660 "$work/shared.png"
before="$(stat -c '%i %U:%g %a' "$work/shared.png")"
(cd "$work" && setpriv --reuid=65534 --regid=65534 --clear-groups "$tembrik" --export shared.png) ||
  fail "nobody could not save the shared file"
after="$(stat -c '%i %U:%g %a' "$work/shared.png")"
[[ "$after" == "$before" ]] || fail "the shared file was $before, is $after"
head -c 4 "$work/shared.png" | grep -q PNG || fail "the shared file has not the new picture"
echo "the shared file kept $after"

# A link in a shared sticky folder, owned by another user, to root's file.
if [[ "$(cat /proc/sys/fs/protected_symlinks 2>/dev/null)" == 1 ]]; then
  mkdir "$work/shared"
  chmod 1777 "$work/shared"
  printf 'my settings' >"$work/bashrc"
  ln -s "$work/bashrc" "$work/shared/year.png"
  chown -h 65534:65534 "$work/shared/year.png"
  status=0
  "$tembrik" --export "$work/shared/year.png" 2>"$work/err.txt" || status=$?
  ((status == 1)) || fail "the planted link: exit status $status"
  [[ "$(cat "$work/err.txt")" == "tembrik: $work/shared/year.png: access denied: Permission denied" ]] ||
    fail "the planted link: message '$(cat "$work/err.txt")'"
  [[ "$(cat "$work/bashrc")" == 'my settings' ]] || fail "the planted link was followed"
  echo "the planted link: $(cat "$work/err.txt")"
else
  echo "not tried: a planted link in a shared folder (fs.protected_symlinks is off on this machine)"
fi

# A full file system.
mkdir "$work/small"
mount -t tmpfs -o size=64k tmpfs "$work/small"
cd "$work/small"
printf 'the old bytes' >year.png
printf 'the old bytes' >linked.png
ln linked.png other.png
head -c 1M /dev/zero >fill 2>/dev/null || true
for name in year.png linked.png; do
  status=0
  "$tembrik" --export "$name" 2>"$work/err.txt" || status=$?
  ((status == 1)) || fail "$name: exit status $status on a full disk"
  [[ "$(cat "$work/err.txt")" == "tembrik: $name: disk full: No space left on the device" ]] ||
    fail "$name: message '$(cat "$work/err.txt")'"
  [[ "$(cat "$name")" == "the old bytes" ]] || fail "$name: the old bytes are gone"
  echo "$name: $(cat "$work/err.txt")"
done
[[ -z "$(find . -name '.*.tembrik-*')" ]] || fail "temporary file left behind"
[[ "$(cat other.png)" == "the old bytes" ]] || fail "the other name lost its old bytes"
