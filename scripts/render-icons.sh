#!/usr/bin/env bash
# Renders the program's icon (packaging/tembrik.svg) to the PNG sizes that the
# window and the desktop's icon theme use, into resources/icons/. Run it after
# changing the SVG, and commit the PNGs; the build does not render them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=$(sed -n 's/^set(TEMBRIK_ICON_SIZES \([0-9 ]*\))$/\1/p' "$here/resources/CMakeLists.txt")
for size in $sizes; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "$here/resources/icons/tembrik-$size.png" "$here/packaging/tembrik.svg"
done
