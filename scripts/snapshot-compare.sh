#!/usr/bin/env bash
# Compares the program of this tree with the program of the pinned base commit
# (tests/snapshot/BASE), pixel for pixel and byte for byte: builds both, writes
# the snapshot of each with the same tool in the same place (see
# tests/snapshot/snapshot.sh) and fails on any difference, listing the files
# that differ; for pictures it says where and writes a picture of the
# difference (the changed pixels in red) under build/snapshot/result/diff/.
#
#   scripts/snapshot-compare.sh [--current-build DIR]
#
# The current tree's program, driver and command-line tests are built in
# build/snapshot/current (Release), or taken from DIR, an existing build of this
# tree with them built (run-tests passes its normal build); the base is built
# the same way (build type and compiler) in build/snapshot/base from a git
# worktree of the base commit. Work that changes what the program shows on
# purpose moves the base to its own commit, and says so.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
current_build=""
if [ "${1:-}" = --current-build ] && [ $# -eq 2 ]; then
  current_build="$(cd "$2" && pwd)"
elif [ $# -ne 0 ]; then
  echo "usage: $0 [--current-build DIR]" >&2
  exit 2
fi
snapshot="$here/build/snapshot"
mkdir -p "$snapshot"

# ---- The base commit -------------------------------------------------------------
base="$(grep -v '^#' "$here/tests/snapshot/BASE" | tr -d '[:space:]')"
if ! git -C "$here" cat-file -e "$base^{commit}" 2>/dev/null; then
  echo "$0: the pinned base commit '$base' (tests/snapshot/BASE) is not in this clone's history;" \
    "the comparison needs a full clone (git fetch --unshallow)" >&2
  exit 1
fi
git -C "$here" worktree prune
if [ -e "$snapshot/base-src/.git" ]; then
  git -C "$snapshot/base-src" checkout --quiet --detach "$base"
else
  rm -rf "$snapshot/base-src"
  git -C "$here" worktree add --quiet --detach "$snapshot/base-src" "$base"
fi

# ---- The two builds ----------------------------------------------------------------
launcher=()
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cached() {  # cached BUILD VARIABLE: a variable of an existing build's cache
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}
if [ -z "$current_build" ]; then
  current_build="$snapshot/current"
  cmake -S "$here" -B "$current_build" -DCMAKE_BUILD_TYPE=Release -DTEMBRIK_BENCH=OFF "${launcher[@]}" > /dev/null
  cmake --build "$current_build" -j"$(nproc)" --target tembrik tembrik-window cli_tests tembrik_snapshot_driver
fi
cmake -S "$snapshot/base-src" -B "$snapshot/base" -DCMAKE_BUILD_TYPE="$(cached "$current_build" CMAKE_BUILD_TYPE)" \
  -DCMAKE_CXX_COMPILER="$(cached "$current_build" CMAKE_CXX_COMPILER)" -DBUILD_TESTING=OFF -DTEMBRIK_BENCH=OFF \
  "${launcher[@]}" > /dev/null
cmake --build "$snapshot/base" -j"$(nproc)" --target tembrik tembrik-window

# ---- The two snapshots, one after the other in the same place -----------------------
result="$snapshot/result"
rm -rf "$result"
mkdir -p "$result"
driver="$current_build/tests/snapshot/libtembrik_snapshot_driver.so"
cli_tests="$current_build/tests/cli/cli_tests"
for side in base current; do
  program="$snapshot/base"
  [ "$side" = base ] || program="$current_build"
  started=$SECONDS
  "$here/tests/snapshot/snapshot.sh" "$program" "$driver" "$cli_tests" "$snapshot/work" "$result/$side"
  echo "snapshot of the $side: $(find "$result/$side" -type f | wc -l) files in $((SECONDS - started)) s"
done

# ---- The comparison ----------------------------------------------------------------
# Where two pictures differ: the number of pixels, the box around them, and a
# picture of the difference.
picture_difference() {
  local name="$1" a="$2" b="$3" picture="$result/diff/${1%.png}.png"
  mkdir -p "$(dirname "$picture")"
  local size_a size_b
  size_a="$(identify -format '%wx%h' "$a")"
  size_b="$(identify -format '%wx%h' "$b")"
  if [ "$size_a" != "$size_b" ]; then
    echo "  $name: the size changed from $size_a to $size_b"
    return
  fi
  local pixels
  pixels="$(compare -metric AE "$a" "$b" "$picture" 2>&1 || true)"
  compare -compose src -highlight-color white -lowlight-color black "$a" "$b" "$result/diff/mask.png" 2>/dev/null || true
  echo "  $name: $pixels pixels differ, within $(identify -format '%@' "$result/diff/mask.png") (see $picture)"
  rm -f "$result/diff/mask.png"
}

# The picture a file draws, for pictures that are not PNG.
rendered() {
  local file="$1" out="$2"
  case "$file" in
    *.svg) rsvg-convert -o "$out" "$file" ;;
    *.pdf) pdftoppm -r 96 -singlefile -png "$file" "${out%.png}" ;;
  esac
}

differences=0
(cd "$result/base" && find . -type f | sort) > "$result/base.list"
(cd "$result/current" && find . -type f | sort) > "$result/current.list"
if ! cmp -s "$result/base.list" "$result/current.list"; then
  differences=1
  echo "files of only one snapshot (- base, + current):"
  { diff "$result/base.list" "$result/current.list" || true; } | sed -n 's/^< /  - /p; s/^> /  + /p'
fi
# The list comes on its own descriptor: the tools below read standard input.
while read -r file <&3; do
  file="${file#./}"
  a="$result/base/$file"
  b="$result/current/$file"
  [ -e "$b" ] && ! cmp -s "$a" "$b" || continue
  differences=1
  echo "differs: $file"
  case "$file" in
    *.png) picture_difference "$file" "$a" "$b" ;;
    *.svg | *.pdf)
      mkdir -p "$result/rendered/base/$(dirname "$file")" "$result/rendered/current/$(dirname "$file")"
      rendered "$a" "$result/rendered/base/$file.png"
      rendered "$b" "$result/rendered/current/$file.png"
      picture_difference "$file" "$result/rendered/base/$file.png" "$result/rendered/current/$file.png" ;;
    *.txt | *.conf) { diff -u "$a" "$b" || true; } | head -40 | sed 's/^/    /' ;;
    *) cmp "$a" "$b" | sed 's/^/    /' || true ;;
  esac
done 3< "$result/base.list"

if [ "$differences" -ne 0 ]; then
  echo "$0: this tree's program differs from the base's ($base); if that is meant, move tests/snapshot/BASE" >&2
  exit 1
fi
echo "snapshot: the same as the base $base ($(wc -l < "$result/base.list") files)"
