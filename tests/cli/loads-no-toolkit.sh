#!/usr/bin/env bash
# The answers of the command line load no library of the toolkit; the picture
# export does, which shows that the check sees the toolkit when it is loaded.
#   loads-no-toolkit.sh <tembrik>
set -euo pipefail
tembrik=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY

toolkit_libraries() {
  LD_DEBUG=libs "$tembrik" "$@" 2>&1 >/dev/null | grep -o 'libQt6[A-Za-z]*' | sort -u || true
}

for arguments in "--help" "-V" "--period 1.1.2000 12.31.2000" "--holidays --year 2024" \
  "--period 2000-01-01 2000-12-31 --iso --format json" "--holidays --year=2024 --iso" "--holidays --format=json" \
  "--rules" "--rules --iso --format json" "--rules missing.cal" \
  "--period 1.1.2000" "--period 31.2.2000 1.1.2000" "--holidays missing.cal"; do
  # shellcheck disable=SC2086
  loaded=$(toolkit_libraries $arguments)
  if [ -n "$loaded" ]; then
    echo "tembrik $arguments loads $loaded" >&2
    exit 1
  fi
done
loaded=$(toolkit_libraries --export year.png)
grep -q libQt6Gui <<<"$loaded" || { echo "the check did not see the toolkit of --export" >&2; exit 1; }
echo "no toolkit library for --help, --version, --period, --holidays, --rules, --iso, --format json and their errors"
