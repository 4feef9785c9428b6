#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the project's own sources and tests,
# as compiled in a build folder; fails on any finding.
# Usage: tools/check_analysers.sh [build folder]   (default build/release, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tools/list_sources.sh cpp |
    # The fuzzer is built by clang alone, in its own build folder.
    grep -zv 'text_conversion_fuzzer\.cpp$' |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
    # It counts the warnings it left unshown in Qt's and the system's headers.
    sed '/^[0-9]* warnings\? generated\.$/d'
