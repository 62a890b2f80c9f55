#!/usr/bin/env bash
# The two test builds of run-tests, and the comparison of the normal build's
# program with the pinned base's. Needs the packages of install-deps.sh test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

section() { printf '\n==== %s ====\n' "$*"; }

# Runs every test of a build, after checking that each has a time limit and
# that the fuzzers and the X server tests cannot run beside what they disturb.
run_tests() {
  cmake -DBUILD_DIR="$1" -P "$here/scripts/CheckTestProperties.cmake"
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j"$jobs"
}

section "Normal build (g++)"
cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DTEMBRIK_WERROR=ON
cmake --build "$here/build/test" -j"$jobs"
section "Tests of the normal build"
run_tests "$here/build/test"
section "Snapshot of the normal build against the pinned base"
"$here/scripts/snapshot-compare.sh" --current-build "$here/build/test"

# The sanitizer options hold from the build on: the build itself runs the
# sanitized test programs to list their test cases, and a leak report there
# (without the suppressions) would fail it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
section "Sanitizer build (clang, ASan + UBSan)"
cmake -S "$here" -B "$here/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DTEMBRIK_WERROR=ON -DTEMBRIK_SANITIZE=ON -DTEMBRIK_FUZZ=ON -DTEMBRIK_BENCH=OFF
cmake --build "$here/build/sanitize" -j"$jobs"
section "Tests of the sanitizer build"
run_tests "$here/build/sanitize"
