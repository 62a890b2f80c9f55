#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo, installs into a staging
# folder, builds the Debian package and checks what it holds.
#   check-packaging.sh <source dir> <build dir>
set -euo pipefail
source_dir=$1
build_dir=$2
app_id=org.tembrik.Tembrik
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$source_dir/packaging/$app_id.desktop"
appstreamcli validate --no-net "$build_dir/packaging/$app_id.metainfo.xml"

cmake --install "$build_dir" --prefix "$work/stage" >/dev/null
for file in bin/tembrik libexec/tembrik/tembrik-window share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/icons/hicolor/48x48/apps/$app_id.png \
            share/icons/hicolor/256x256/apps/$app_id.png; do
  [ -s "$work/stage/$file" ] || { echo "missing from the installation: $file" >&2; exit 1; }
done
file "$work/stage/share/icons/hicolor/48x48/apps/$app_id.png" | grep -q '48 x 48'

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/tembrik_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "Contents of $(basename "$deb"):"
echo "$contents"
for file in ./usr/bin/tembrik ./usr/libexec/tembrik/tembrik-window ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml; do
  grep -qx "$file" <<<"$contents" || { echo "missing from the package: $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q libqt6widgets6 <<<"$depends"
