#!/usr/bin/env bash
# The bash completion of tembrik, in a bash with bash-completion loaded: the
# completions offered for a table of command lines, and the options it offers are
# those of `tembrik --help`.
#   check-completion.sh <completion script> <tembrik program>
set -euo pipefail
export LC_ALL=C
script=$(realpath "$1")
program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
touch "$work/year.png" "$work/YEAR.PDF" "$work/notes.txt" "$work/my.cal"
cd "$work"

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$script"
function=$(complete -p tembrik | sed -n 's/.*-F \([^ ]*\).*/\1/p')
[ -n "$function" ] || { echo "the script registers no completion for tembrik" >&2; exit 1; }

# The completions, sorted, that bash offers for a command line typed up to its end.
completions() {
  local COMP_LINE=$1 COMP_POINT=${#1} COMP_WORDS COMP_CWORD COMPREPLY=()
  read -ra COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  "$function" tembrik "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

failed=0
check() {
  local got
  got=$(completions "$1")
  [ "$got" = "$2" ] || { echo "'$1': expected '$2', got '$got'" >&2; failed=1; }
}

# command line                                   completions offered
check 'tembrik --ex'                             '--export'
check 'tembrik --order '                         '1 2 3'
check 'tembrik --period 1.1.2000 2.2.2000 --order 2' '2'
check 'tembrik --h'                              '--help --holidays'
check 'tembrik --export '                        'YEAR.PDF folder year.png'
check 'tembrik --export y'                       'year.png'
check 'tembrik --holidays '                      'YEAR.PDF folder my.cal notes.txt year.png'
check 'tembrik --period 1.1.2000 '               ''
check 'tembrik --period 1.1.2000 2.2.2000 --o'   '--order'
check 'tembrik --period 1.1.2000 2.2.2000 m'     'my.cal'
check 'tembrik --year '                          ''
check 'tembrik --year 2024 --export y'           'year.png'
check 'tembrik '                                 'YEAR.PDF folder my.cal notes.txt year.png'
check 'tembrik --format '                        'ics json text'
check 'tembrik --order='                         '1 2 3'
check 'tembrik --format=j'                       'json'
check 'tembrik --export=y'                       'year.png'
check 'tembrik --period=1.1.2000 '               ''
check 'tembrik --period=1.1.2000 2.2.2000 m'     'my.cal'
check 'tembrik --holidays --is'                  '--iso'
check 'tembrik --holidays -- --'                 ''
check 'tembrik --holidays -- m'                  'my.cal'
check 'tembrik --ru'                             '--rules'
check 'tembrik --rules m'                        'my.cal'
check 'tembrik --add-working-days 3.3.2026 '     ''
check 'tembrik --add-working-days 3.3.2026 30 m' 'my.cal'
check 'tembrik --plan-leave 10 --k'              '--keep-working'
check 'tembrik --plan-leave 10 --from '          ''
check 'tembrik --plan-leave 10 --from 1.5.2026 --to 5.31.2026 m' 'my.cal'
check 'tembrik --period 1.1.2000 2.2.2000 --by'  '--by-month'
check 'tembrik --export year.png --week-s'       '--week-start'
check 'tembrik --export year.png --week-start '  'locale mon sat sun'
check 'tembrik --export year.png --week-numbers=' 'iso none us'
check 'tembrik --export year.png --scale '       ''
check 'tembrik --export year.png --scale 2 m'    'my.cal'

# Every option of --help is offered, and no other.
expected=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u | xargs)
check 'tembrik -' "$expected"

exit "$failed"
