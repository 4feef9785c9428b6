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

sources >"$build/analysed_sources"

# The files compiled against Qt (its targets define QT_CORE_LIB), one a line; a file without
# Qt's headers cannot include Qt. The window's own form is one, or the list is wrong.
python3 - "$build/compile_commands.json" "$PWD" >"$build/analysed_with_qt.txt" <<'EOF'
import json, os, sys
root = os.path.realpath(sys.argv[2])
for entry in json.load(open(sys.argv[1])):
    command = entry.get("command") or " ".join(entry["arguments"])
    if "-DQT_CORE_LIB" in command.split():
        path = os.path.join(entry["directory"], entry["file"])
        print(os.path.relpath(os.path.realpath(path), root))
EOF
reads_qt() { grep -qxF "$1" "$build/analysed_with_qt.txt"; }
if ! reads_qt ui/tform1.cpp; then
    echo "$0: $build/compile_commands.json names no file compiled against Qt" >&2
    exit 1
fi

# clazy at levels 0 and 1; level 2 mostly questions choices made on purpose (exceptions
# that copy, Qt Test classes without a parent, GoogleTest's PrintTo signature). Left out:
# qstring-ref, whose advice (midRef and the like) is for Qt 5, and in the tests and
# benchmarks, non-pod-global-static, because GoogleTest and Google Benchmark register each
# case through a static object. A file without Qt gets the checks that look at plain C++
# alone: the others look for Qt's classes, macros and functions, which it cannot name.
clazy_checks_for() {
    local registers_cases=no
    case $1 in tests/* | bench/*) registers_cases=yes ;; esac
    if reads_qt "$1"; then
        printf level0,level1,no-qstring-ref
        [ "$registers_cases" = no ] || printf ,no-non-pod-global-static
    else
        printf range-loop-reference,rule-of-two-soft,skipped-base-method,qt-macros,qhash-namespace
        [ "$registers_cases" = yes ] || printf ,non-pod-global-static
    fi
    echo
}

# One job a line: the analyser and the file. clang-tidy of the tests comes first, as their
# GoogleTest tables keep its static analyser busiest, so that no core waits at the end for
# one long file.
tests_first() {
    grep -z '^tests/' "$build/analysed_sources" || true
    grep -zv '^tests/' "$build/analysed_sources" || true
}
jobs=$build/analyser_jobs
{
    while IFS= read -r -d '' file; do
        echo "clang-tidy $file"
    done < <(tests_first)
    while IFS= read -r -d '' file; do
        echo "clazy:$(clazy_checks_for "$file") $file"
    done <"$build/analysed_sources"
} >"$jobs"

# Each job prints its findings at once, so that two files' never mix; any finding fails.
analyse() {
    local analyser=$1 file=$2 findings status=0
    if [ "$analyser" = clang-tidy ]; then
        findings=$(clang-tidy -p "$build" --quiet "$file" 2>&1) || status=$?
        # It counts the warnings it left unshown in Qt's and the system's headers.
        findings=$(sed '/^[0-9]* warnings\? generated\.$/d' <<<"$findings")
    else
        # A finding is a warning or an error, depending on the build's flags.
        findings=$(clazy-standalone -p "$build" -checks="${analyser#clazy:}" "$file" 2>&1) || status=$?
        # Debian's clazy 1.11 traces some expressions it visits; that is no finding.
        findings=$(sed '/^Patching [A-Za-z]*$/d' <<<"$findings")
        [ -z "$findings" ] || status=1
    fi
    [ -z "$findings" ] || printf '%s\n' "$findings"
    return "$status"
}
export -f analyse
export build
# xargs goes on past a failed job, so that every finding is shown, and fails at the end.
# shellcheck disable=SC2016 # the job's words are expanded by the shell that xargs starts
xargs -a "$jobs" -L 1 -P "$(nproc)" bash -c 'analyse "$0" "$1"'
