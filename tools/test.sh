#!/usr/bin/env bash
# Installs what is missing, fuzzes the text conversion for a minute, then builds and runs
# every test twice: optimised, and under AddressSanitizer and UndefinedBehaviorSanitizer;
# then builds the Windows program and runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    echo "== $dir"
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== checking that the sources follow .clang-format"
tools/check_format.sh

echo "== fuzzing the text conversion for a minute"
tools/fuzz.sh 58  # libFuzzer overshoots by a second or so

run_suite build/release -DCMAKE_BUILD_TYPE=Release -DDEZIMALBRUCH_BUILD_GUI=ON \
    -DDEZIMALBRUCH_WARNINGS_AS_ERRORS=ON -DDEZIMALBRUCH_PACKAGE_CHECKS=ON
echo "== clang-tidy and clazy over the sources, as build/release compiles them"
tools/check_analysers.sh build/release

echo "== the source tarball, built and tested without git"
tools/check_tarball.sh

run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZIMALBRUCH_BUILD_GUI=ON \
    -DDEZIMALBRUCH_WARNINGS_AS_ERRORS=ON \
    -DDEZIMALBRUCH_SANITIZE=ON \
    -DDEZIMALBRUCH_BUILD_BENCHMARKS=OFF

# The same program for Windows, cross-built and tested under Wine.
tools/windows/test.sh
