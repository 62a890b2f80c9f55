#!/usr/bin/env bash
# Installs the Debian packages Tembrik needs, only those that are missing.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that, plus what the tests and benchmarks need
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libx11-dev qt6-qpa-plugins qt6-wayland
  fonts-liberation2 groff-base
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool xclip x11-utils imagemagick
  xfwm4 metacity openbox dbus-daemon weston libegl-mesa0
  poppler-utils librsvg2-bin libxml2-utils
  desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file lintian groff-base man-db
  bash-completion
  ncal hyperfine time python3-icalendar
  acl strace gdb
  locales-all
  cups printer-driver-cups-pdf
  at-spi2-core python3-gi gir1.2-atspi-2.0
)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
