#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the project's own sources and tests,
# as compiled in a build folder; fails on any finding.
# Usage: tools/check_analysers.sh [build folder]   (default build/release, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp'
else
    find . \( -path ./build -o -path './build-*' \) -prune -o -type f -name '*.cpp' -print0
fi |
    # The fuzzer is built by clang alone, in its own build folder.
    grep -zv 'text_conversion_fuzzer\.cpp$' |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
    # It counts the warnings it left unshown in Qt's and the system's headers.
    sed '/^[0-9]* warnings\? generated\.$/d'
