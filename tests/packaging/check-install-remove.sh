#!/usr/bin/env bash
# Installs the Debian package with apt-get, starts the program from its desktop
# entry's Exec line under Xvfb and under weston (Wayland alone), checks that
# every file the running program uses comes from the package, from a package it
# depends on or from an essential one, and that the system's MIME database knows
# the calendar's file type, then removes the package and checks that none of
# its files, nor the file type, is left.
#
# It changes the system: it runs only as root and only when TEMBRIK_SYSTEM_TESTS=1
# (CI sets it on its throwaway machine); otherwise, or where tembrik is installed
# already, it reports a skip (status 77) and leaves the system alone.
#   check-install-remove.sh <folder holding tembrik_*.deb>
set -euo pipefail
export LC_ALL=C
skip=77
app_id=org.tembrik.Tembrik

if [ "${TEMBRIK_SYSTEM_TESTS:-}" != 1 ]; then
  echo "skipped: installs and removes a package; set TEMBRIK_SYSTEM_TESTS=1 to run it"
  exit "$skip"
fi
[ "$(id -u)" -eq 0 ] || { echo "the install-and-remove check needs root" >&2; exit 1; }
deb=$(realpath "$(ls "$1"/tembrik_*.deb)")
installed() { dpkg-query -W -f='${db:Status-Status}' tembrik 2>/dev/null | grep -qx installed; }
if installed; then
  echo "skipped: tembrik is installed already, and this check removes the package it installs"
  exit "$skip"
fi

work=$(mktemp -d)
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
  fi
  if installed; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tembrik >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "== apt-get install $(basename "$deb") (without recommended packages)"
dpkg-query -W -f='${Package}\n' | sort >"$work/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
dpkg-query -W -f='${Package}\n' | sort >"$work/after"
echo "packages it brought in: $(comm -13 "$work/before" "$work/after" | xargs)"
dpkg -L tembrik | sort >"$work/files"

# The calendar's file type, as the desktop sees it in the system's MIME
# database, rebuilt by shared-mime-info's trigger: by name and, for a calendar
# saved without the ending, by content; and Tembrik is the program that opens it.
mime_type=application/x-tembrik-calendar
mkdir -p "$work/files-by-type"
printf '\xd0\x07\0\0.\2\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\37\0\0\0\14\0\0\0\xb7\x0b\0\0' \
  >"$work/files-by-type/new"
printf '\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >>"$work/files-by-type/new"
cp "$work/files-by-type/new" "$work/files-by-type/new.cal"
desktop() {
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/desktop-home" XDG_DATA_HOME="$work/desktop-home/.local/share" "$@"
}
content_type() {
  desktop gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
file_type_known() {
  local file
  for file in new.cal new; do
    [ "$(content_type "$work/files-by-type/$file")" = "$mime_type" ] || return 1
  done
}
echo "== the file type $mime_type"
file_type_known || { echo "after the install, gio names a calendar file $(content_type "$work/files-by-type/new.cal")" >&2; exit 1; }
desktop gio mime "$mime_type" | tee "$work/mime-apps"
grep -q "^Default application for .$mime_type.: $app_id.desktop$" "$work/mime-apps" ||
  { echo "Tembrik is not the program that opens $mime_type" >&2; exit 1; }

# The program as the desktop starts it: the Exec line without its field codes,
# found on the standard PATH, in a fresh home folder.
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop" | sed 's/ *%[fFuUick]//g')
mkdir -m 700 "$work/home" "$work/runtime"
# Runs the program in a clean environment with the variables and the command
# that give it a display ($1..., up to --), waits until its window is shown
# and adds the files it has mapped to $work/mapped.
start_from_desktop_entry() {
  local display=()
  while [ "$1" != -- ]; do display+=("$1"); shift; done
  # shellcheck disable=SC2016 # expanded by the inner shell
  timeout 120 env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    "${display[@]}" bash -c '
      set -euo pipefail
      $1 &
      pid=$!
      if [ -n "${DISPLAY:-}" ]; then
        timeout 60 xdotool search --sync --onlyvisible --name "Tembrik" >/dev/null
      else
        # On Wayland the toolkit loads its frame decoration as it shows the window.
        timeout 60 bash -c "until grep -q wayland-decoration-client /proc/$pid/maps; do sleep 0.25; done"
        sleep 1
      fi
      echo "program $(readlink "/proc/$pid/exe"), platform $(grep -o "platforms/[^ ]*" "/proc/$pid/maps" | sort -u)"
      awk "\$6 ~ /^\\// { print \$6 }" "/proc/$pid/maps" >>"$2"
      kill "$pid"
      wait "$pid" || true
    ' start "$exec_line" "$work/mapped"
}

echo "== starting '$exec_line' from the desktop entry under Xvfb"
start_from_desktop_entry xvfb-run -a -s "-screen 0 1280x1024x24" --

# On a Wayland session (no X display) the program takes the Wayland platform by
# itself, from the package's dependencies.
echo "== starting '$exec_line' from the desktop entry under weston (Wayland only)"
printf '[core]\nidle-time=0\n[input-method]\npath=/bin/true\n' >"$work/weston.ini"
XDG_RUNTIME_DIR="$work/runtime" weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman \
  --idle-time=0 --socket=tembrik-check >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 120); do
  [ -S "$work/runtime/tembrik-check" ] && break
  sleep 0.25
done
before=$(wc -l <"$work/mapped")
start_from_desktop_entry WAYLAND_DISPLAY=tembrik-check --
kill "$weston_pid"
wait "$weston_pid" || true
weston_pid=
tail -n +"$((before + 1))" "$work/mapped" | grep -q '/platforms/libqwayland' ||
  { echo "under weston the program did not run on the Wayland platform" >&2; exit 1; }
sort -u -o "$work/mapped" "$work/mapped"

# Every file the program had mapped comes from a package it may rely on, where the
# program or a plugin it loaded links against it, or it is a plugin or a font. It
# may rely on the packages it depends on, directly or not (of alternatives the
# first, which apt takes on a machine that has none of them), and essential ones.
# Libraries that a library opens only when they are there (Qt's libXcursor) are
# listed, not required.
needed=$( (echo tembrik
           apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
             --no-breaks --no-replaces --no-enhances tembrik |
             awk '/^[^ ]/ { after_bar = 0; next }
                  $1 ~ /^[|]?(Pre)?Depends:$/ { if (!after_bar) print $2; after_bar = ($1 ~ /^[|]/) }'
           dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }') |
         sed 's/:.*//; s/[<>]//g' | sort -u)
linked=$(grep '/qt6/plugins/' "$work/mapped" | xargs ldd /usr/libexec/tembrik/tembrik-window | awk '$3 ~ /^\// { print $3 }' |
         xargs -r realpath | sort -u)
owner() {
  local path=$1 alias=$1
  case $path in
    /usr/lib/*) alias=${path#/usr} ;;
    /lib/*) alias=/usr$path ;;
  esac
  { dpkg -S "$path" 2>/dev/null || dpkg -S "$alias" 2>/dev/null || true; } |
    sed '/^diversion/d' | head -n 1 | sed 's/: .*//; s/:[a-z0-9]*//g; s/,//g'
}
used=() optional=() missing=() unowned=0
while read -r path; do
  [ -f "$path" ] || continue
  packages=$(owner "$path")
  if [ -z "$packages" ]; then
    unowned=$((unowned + 1))
    continue
  fi
  for package in $packages; do
    if grep -qx "$package" <<<"$needed"; then
      used+=("$package")
      continue 2
    fi
  done
  case $path in
    */qt6/plugins/* | /usr/share/fonts/*) missing+=("$path ($packages)") ;;
    *) if grep -qx "$(realpath "$path")" <<<"$linked"; then missing+=("$path ($packages)")
       else optional+=("$packages"); fi ;;
  esac
done <"$work/mapped"
echo "files the program had mapped: $(wc -l <"$work/mapped"), $unowned of them of no package (caches)"
echo "from packages it depends on: $(printf '%s\n' "${used[@]}" | sort -u | xargs)"
echo "opened only when present: $(printf '%s\n' "${optional[@]}" | sort -u | xargs)"
if [ ${#missing[@]} -gt 0 ]; then
  printf 'needed, but from a package that the package does not depend on: %s\n' "${missing[@]}" >&2
  exit 1
fi

echo "== apt-get remove tembrik"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tembrik >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
! installed || { echo "tembrik is still installed" >&2; exit 1; }

# Nothing of the package is left; a folder may stay where another package owns it.
left=0
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    [ "$path" = /. ] || [ -n "$(owner "$path")" ] && continue
  elif [ ! -e "$path" ] && [ ! -L "$path" ]; then
    continue
  fi
  echo "left behind: $path" >&2
  left=1
done <"$work/files"
[ "$left" -eq 0 ] || exit 1
# Nor is the file type, which the system's MIME database built from the package.
if file_type_known || [ -e "/usr/share/mime/${mime_type}.xml" ]; then
  echo "after the removal the system still knows the file type $mime_type" >&2
  exit 1
fi
echo "none of the $(wc -l <"$work/files") paths of the package is left (folders of other packages stay)"
