#!/usr/bin/env bash
# The calendar's file type as the desktop sees it: the definition goes into a
# MIME database of its own beside the system's definitions (which must not
# disagree with it), without a complaint of update-mime-database, and gio names
# calendar files by their name and, saved without the extension, by their
# content, but not other files.
#   check-mime.sh <the definition's XML file>
set -euo pipefail
definition=$1
type=application/x-tembrik-calendar
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/share/mime/packages" "$work/home" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$definition" "$work/share/mime/packages/"
export XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/home"
update-mime-database "$work/share/mime" 2>"$work/update.err" >/dev/null
if [ -s "$work/update.err" ]; then
  cat "$work/update.err" >&2
  echo "update-mime-database complained about the definition" >&2
  exit 1
fi

# A calendar file's bytes: year, separator, date order, last rule index, then
# the rules as 13 little-endian numbers each (start and end date, weekdays).
calendar() {
  local year=$1 separator=$2 order=$3
  shift 3
  python3 -c '
import struct, sys
year, separator, order, *rules = sys.argv[1:]
rules = [list(map(int, rule.split(","))) for rule in rules]
sys.stdout.buffer.write(struct.pack("<ici", int(year), separator.encode(), int(order)) +
                        struct.pack("<i", len(rules) - 1) +
                        b"".join(struct.pack("<13i", *rule) for rule in rules))' "$year" "$separator" "$order" "$@"
}
base=1,1,1,31,12,2999,1,0,0,0,0,0,0
calendar 2000 . 2 "$base" >"$work/files/new.cal"
cp "$work/files/new.cal" "$work/files/NEW.CAL"
cp "$work/files/new.cal" "$work/files/new-calendar"
calendar 2024 / 1 1,1,1,31,12,2999,1,0,0,0,0,0,1 1,1,2024,31,12,2024,0,0,0,0,0,0,0 \
  24,12,2024,24,12,2024,1,1,1,1,1,1,1 >"$work/files/rules-2024"
# Not calendars: a file of the same length in zeros, one whose first rule is
# not the base rule, and a text.
head -c 65 /dev/zero >"$work/files/zeros"
calendar 2000 . 2 2,1,1,31,12,2999,1,0,0,0,0,0,0 >"$work/files/other-rule"
echo "1.1.2000" >"$work/files/dates"

content_type() {
  gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
failed=0
while read -r file expected; do
  found=$(content_type "$work/files/$file")
  if { [ "$expected" = ours ] && [ "$found" != "$type" ]; } ||
     { [ "$expected" = other ] && [ "$found" = "$type" ]; }; then
    echo "$file: $found, expected $expected" >&2
    failed=1
  else
    echo "$file: $found"
  fi
done <<'EOF'
new.cal ours
NEW.CAL ours
new-calendar ours
rules-2024 ours
zeros other
other-rule other
dates other
EOF
exit "$failed"
