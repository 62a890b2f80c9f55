#!/usr/bin/env bash
# The manual page renders without a warning, and says what `tembrik --help` says:
# the same usage lines as its synopsis, and every option with its arguments.
#   check-manual.sh <manual page> <tembrik program>
set -euo pipefail
page=$1
program=$2
export LC_ALL=C.UTF-8 MANWIDTH=200
failed=0
fail() { echo "$*" >&2; failed=1; }

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
lexgrog "$page" >/dev/null || fail "lexgrog finds no NAME line"

rendered=$(man -l "$page")
help=$("$program" --help)

# Text of one section of the rendered page, one trimmed line each, blank lines left out.
section() {
  awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next }
                    inside && NF { $1 = $1; print }' <<<"$rendered"
}

# The usage lines of --help, without "Usage:", are the lines of the synopsis.
usage=$(awk 'NR == 1 { sub(/^Usage:/, "") } !NF { exit } { $1 = $1; print }' <<<"$help")
synopsis=$(section SYNOPSIS)
[ "$usage" = "$synopsis" ] || fail "synopsis differs from --help:"$'\n'"$(diff <(echo "$usage") <(echo "$synopsis"))"

# Each option of --help, with its arguments, heads an entry of OPTIONS.
options=$(section OPTIONS)
while read -r entry; do
  awk -v entry="$entry" '$0 == entry || index($0, entry " ") == 1 { found = 1 } END { exit !found }' \
    <<<"$options" || fail "option missing from the manual page: $entry"
done < <(sed -n 's/^  \(--[a-z-]*\( [A-Z0-9][A-Z0-9]*\)*\)  .*/\1/p' <<<"$help")

# And the page names no option that --help does not know.
help_options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
page_options=$(grep -o -- '--[a-z][a-z-]*' <<<"$rendered" | sort -u)
unknown=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -z "$unknown" ] || fail "options in the manual page that --help does not know: $unknown"

exit "$failed"
