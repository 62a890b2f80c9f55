#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo, installs into a staging
# folder, builds the Debian package, checks what it holds and has lintian check it
# (any error or warning fails). The package is left in <package dir>.
#   check-packaging.sh <source dir> <build dir> <package dir>
set -euo pipefail
source_dir=$1
build_dir=$2
package_dir=$3
app_id=org.tembrik.Tembrik
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$source_dir/packaging/$app_id.desktop"
appstreamcli validate --no-net "$build_dir/packaging/$app_id.metainfo.xml"

# Every language of LINGUAS names the program in the desktop entry, the metadata
# and the file type.
for lang in $(grep -v '^#' "$source_dir/packaging/LINGUAS"); do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$source_dir/packaging/$app_id.desktop" ||
      { echo "the desktop entry has no $key[$lang]" >&2; exit 1; }
  done
  [ -n "$(xmllint --xpath "string(//summary[@xml:lang='$lang'])" "$build_dir/packaging/$app_id.metainfo.xml")" ] ||
    { echo "the metainfo has no summary in $lang" >&2; exit 1; }
  [ -n "$(xmllint --xpath "string(//*[local-name()='comment'][@xml:lang='$lang'])" \
          "$source_dir/packaging/$app_id.mime.xml")" ] ||
    { echo "the file type has no comment in $lang" >&2; exit 1; }
done

# Installed files, relative to the installation prefix.
installed=(bin/tembrik libexec/tembrik/tembrik-window
           "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
           "share/mime/packages/$app_id.xml"
           "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png"
           "share/icons/hicolor/256x256/apps/$app_id.png" share/man/man1/tembrik.1.gz
           share/bash-completion/completions/tembrik share/doc/tembrik/copyright share/doc/tembrik/changelog.gz
           share/doc/tembrik/screenshot.png share/tembrik/public-holidays.bin)

cmake --install "$build_dir" --prefix "$work/stage" >/dev/null
for file in "${installed[@]}"; do
  [ -s "$work/stage/$file" ] || { echo "missing from the installation: $file" >&2; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
  file "$work/stage/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "$size x $size" ||
    { echo "no ${size}x${size} icon" >&2; exit 1; }
done
# The metainfo's screenshot is the installed image: its name and its size.
metainfo="$work/stage/share/metainfo/$app_id.metainfo.xml"
image=$(xmllint --xpath 'string(//screenshot[@type="default"]/image)' "$metainfo")
size=$(xmllint --xpath 'concat(//screenshot[@type="default"]/image/@width, " x ",
                               //screenshot[@type="default"]/image/@height)' "$metainfo")
[ "$(basename "$image")" = screenshot.png ] || { echo "the metainfo's screenshot is $image" >&2; exit 1; }
file "$work/stage/share/doc/tembrik/screenshot.png" | grep -q "PNG image data, $size," ||
  { echo "the screenshot is not $size: $(file "$work/stage/share/doc/tembrik/screenshot.png")" >&2; exit 1; }

rm -rf "$package_dir"
(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$package_dir" >/dev/null)
deb=$(ls "$package_dir"/tembrik_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "Contents of $(basename "$deb"):"
echo "$contents"
for file in "${installed[@]}"; do
  grep -qx "./usr/$file" <<<"$contents" || { echo "missing from the package: $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q libqt6widgets6 <<<"$depends"

# The changelog's newest entry is the packaged version.
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  { echo "the changelog's newest entry is $changelog_version, the package $(dpkg-deb -f "$deb" Version)" >&2; exit 1; }

echo "lintian:"
lintian --fail-on error,warning "$deb"
