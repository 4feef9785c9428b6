#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, and clazy over the project's own sources
# and tests, as compiled in a build folder; fails on any finding.
# Usage: tools/check_analysers.sh [build folder]   (default build/release, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

# The fuzzer is built by clang alone, in its own build folder; the page's C interface, for
# WebAssembly alone, against emscripten's headers.
sources() {
    tools/list_sources.sh cpp | grep -zv 'text_conversion_fuzzer\.cpp$' | grep -zv '^ui/browser/'
}
in_parallel() { xargs -0 -P "$(nproc)" -n 4 "$@"; }

sources | in_parallel clang-tidy -p "$build" --quiet 2>&1 |
    # It counts the warnings it left unshown in Qt's and the system's headers.
    sed '/^[0-9]* warnings\? generated\.$/d'

# clazy at levels 0 and 1; level 2 mostly questions choices made on purpose (exceptions
# that copy, Qt Test classes without a parent, GoogleTest's PrintTo signature). Left out:
# qstring-ref, whose advice (midRef and the like) is for Qt 5, and in the tests and
# benchmarks, non-pod-global-static, because GoogleTest and Google Benchmark register each
# case through a static object. A finding is a warning or an error, depending on the
# build's flags; either way it fails.
clazy() {
    local findings
    findings=$(in_parallel clazy-standalone -p "$build" -checks="$1" 2>&1 |
        # Debian's clazy 1.11 traces some expressions it visits; that is no finding.
        sed '/^Patching [A-Za-z]*$/d') || true
    if [ -n "$findings" ]; then
        echo "$findings"
        return 1
    fi
}
sources | grep -zEv '^(tests|bench)/' | clazy level0,level1,no-qstring-ref
sources | grep -zE '^(tests|bench)/' | clazy level0,level1,no-qstring-ref,no-non-pod-global-static
