#!/usr/bin/env bash
# Picks two days of January 2000 with the real pointer and counts the days
# between them: the pointer outlines the day under it (black, red on a
# Sunday), the first click fills First Date, the second Second Date, and
# the date bar counts them: "7 days from 1.3.2000 to 1.10.2000" with the
# holidays and working days below it. The texts are read back through
# the X PRIMARY selection after selecting them with a triple click.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
[[ -n "$window" ]] || fail "no window named Tembrik"
# Keep the pointer off the calendar until the test moves it there.
xdotool mousemove 0 0

shot() {
  import -window "$window" "$work/shot.png"
}

# The January box: the top-most outline line with the February box's outline
# 10 pixels to its right; its bottom line is the next one of the same length
# at the same x. Sets box_left, box_top, cell_w and cell_h.
find_january() {
  runs '#000000' 50 100000 >"$work/black.txt"
  read -r box_left box_top box_w box_h < <(awk '
    { line[$1 " " $2] = $3; n++; xs[n] = $1; ys[n] = $2; lens[n] = $3 }
    END {
      for (i = 1; i <= n; i++) {
        if (line[(xs[i] + lens[i] + 10) " " ys[i]] != lens[i]) continue
        for (j = i + 1; j <= n; j++)
          if (xs[j] == xs[i] && lens[j] == lens[i]) {
            print xs[i], ys[i], lens[i], ys[j] - ys[i] + 1
            exit
          }
      }
    }' "$work/black.txt")
  [[ -n "${box_h:-}" ]] || return 1
  (((box_w - 10) % 7 == 0 && (box_h - 10) % 9 == 0)) || return 1
  cell_w=$(((box_w - 10) / 7))
  cell_h=$(((box_h - 10) / 9))
}
january_shown() {
  shot && find_january
}
retry_for 30 january_shown || fail "no January box found; long black lines (x y length): $(head -n 8 "$work/black.txt" | tr '\n' ';')"
echo "January box at ($box_left,$box_top), ${box_w}x${box_h}: day cells ${cell_w}x${cell_h}"

# Day cell of January, weekday column $1 (0 = Sunday), week row $2: sets
# cell_x, cell_y (its top-left corner, on its outline) and centre_x, centre_y.
january_cell() {
  cell_x=$((box_left + 5 + $1 * cell_w))
  cell_y=$((box_top + 5 + ($2 + 3) * cell_h))
  centre_x=$((cell_x + cell_w / 2))
  centre_y=$((cell_y + cell_h / 2))
}

# How many pixels on the outline of the cell set by january_cell have the
# colour $1, out of how many, in the last screenshot.
outline_count() {
  convert "$work/shot.png" -crop "$((cell_w + 1))x$((cell_h + 1))+$cell_x+$cell_y" +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v colour="$1" -v right="$cell_w" -v bottom="$cell_h" '
      NR > 1 && ($1 == 0 || $1 == right || $2 == 0 || $2 == bottom) {
        total++
        if (index($0, colour)) hits++
      }
      END { print hits + 0, total + 0 }'
}

# Whether at least 90% of the outline of the cell set by january_cell has the
# colour $1 in a new screenshot; sets hits and total.
outline_is() {
  shot
  read -r hits total < <(outline_count "$1")
  ((total > 0 && hits * 10 >= total * 9))
}

# Waits until at least 90% of the outline of January day ($1 column, $2 row)
# has the colour $3.
expect_outline() {
  local hits=0 total=0
  january_cell "$1" "$2"
  retry_for 20 outline_is "$3" ||
    fail "outline of the day in column $1, row $2 of January: $hits of $total pixels are $3"
}

# Days: weekday column, week row and date text of each day used.
monday_3=(1 1 "1.3.2000")
sunday_9=(0 2)
monday_10=(1 2 "1.10.2000")

# Before the pointer comes, the days are not outlined.
expect_outline "${monday_3[@]:0:2}" '#C0C0C0'
expect_outline "${sunday_9[@]}" '#C0C0C0'
# The pointer outlines an ordinary day in black and a Sunday in red, and the
# outline follows it.
january_cell "${monday_3[@]:0:2}"
xdotool mousemove --window "$window" "$centre_x" "$centre_y"
expect_outline "${monday_3[@]:0:2}" '#000000'
january_cell "${sunday_9[@]}"
xdotool mousemove --window "$window" "$centre_x" "$centre_y"
expect_outline "${sunday_9[@]}" '#FF0000'
expect_outline "${monday_3[@]:0:2}" '#C0C0C0'
echo "the pointer outlines the day under it"

# Selects the text under the point ($1, $2) with a triple click and waits until
# the PRIMARY selection holds $3.
selection_is() {
  seen="$(xclip -o -selection primary 2>/dev/null || true)"
  [[ "$seen" == "$1" ]]
}
expect_selected() {
  local seen=""
  xdotool mousemove --window "$window" "$1" "$2" click --repeat 3 --delay 80 1
  retry_for 20 selection_is "$3" || fail "selected text at ($1,$2) is '$seen', expected '$3'"
}

# The date bar's edit boxes: white areas wholly left of the calendar (the
# year text in the toolbar reaches over it), the first one First Date, the
# second Second Date ("left top right bottom" each).
runs '#FFFFFF' 40 100000 | awk -v limit="$box_left" '$1 + $3 <= limit' |
  awk '$2 != y + 1 { if (n) print left, top, right, y; n++; left = $1; top = $2 }
       { y = $2; right = $1 + $3 - 1 }
       END { if (n) print left, top, right, y }' >"$work/edits.txt"
read -r first_left first_top first_right first_bottom < <(sed -n 1p "$work/edits.txt")
read -r second_left second_top second_right second_bottom < <(sed -n 2p "$work/edits.txt")
[[ -n "${second_bottom:-}" ]] || fail "no two edit boxes found (left top right bottom): $(tr '\n' ';' <"$work/edits.txt")"

january_cell "${monday_3[@]:0:2}"
xdotool mousemove --window "$window" "$centre_x" "$centre_y" click 1
january_cell "${monday_10[@]:0:2}"
xdotool mousemove --window "$window" "$centre_x" "$centre_y" click 1
expect_selected $(((first_left + first_right) / 2)) $(((first_top + first_bottom) / 2)) "${monday_3[2]}"
expect_selected $(((second_left + second_right) / 2)) $(((second_top + second_bottom) / 2)) "${monday_10[2]}"
echo "the clicked days fill First Date and Second Date"

# The date bar is laid out in dialog units: the edit boxes start at 16 and 49
# units down, "Calculate Period" is centred 84 units down, the period's first
# line 105 units down, all of them sharing the edit boxes' horizontal centre.
unit_y() {
  echo $((first_top + ($1 - 16) * (second_top - first_top) / 33))
}
centre_x=$(((first_left + first_right) / 2))
xdotool mousemove --window "$window" "$centre_x" "$(unit_y 84)" click 1
expect_selected "$((first_left + 10))" "$(unit_y 105)" "7 days from 1.3.2000 to 1.10.2000"
echo "the date bar counts 7 days from 1.3.2000 to 1.10.2000"
# Below the period's two lines, from 121 units down, the holidays and working
# days of the eight days from Monday 3 to Monday 10 January, Sunday 9 the one
# holiday.
expect_selected "$((first_left + 10))" "$(unit_y 125)" "Of the 8 days: 1 holiday, 7 working days"
echo "and the holidays and working days of the same days"

# The year field: the white run above the date bar's boxes is the year text,
# its arrows just right of it. With the focus in the year text, the up arrow
# shows 2001 at once: a day clicked next is a day of 2001 (Monday 8 January
# sits where Monday 3 January 2000 was). The turn is First Date's again.
read -r year_left year_top year_len < <(runs '#FFFFFF' 30 100000 | awk -v top="$first_top" '$2 < top' | head -n 1)
[[ -n "${year_len:-}" ]] || fail "no year text found"
xdotool mousemove --window "$window" $((year_left + year_len / 2)) $((year_top + 4)) click 1
xdotool mousemove --window "$window" $((year_left + year_len + 8)) $((year_top + 2)) click 1
january_cell "${monday_3[@]:0:2}"
xdotool mousemove --window "$window" "$centre_x" "$centre_y" click 1
expect_selected $(((first_left + first_right) / 2)) $(((first_top + first_bottom) / 2)) "1.8.2001"
echo "the up arrow shows the next year at once, also with the focus in the year text"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f x
wait_for_end
((status == 0)) || fail "exit status $status after File, Exit"
