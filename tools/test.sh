#!/usr/bin/env bash
# The full test command: installs what is missing, checks the format, builds the optimised
# build and runs the analysers over it beside the stages that follow, fuzzes the text
# conversion for a minute, runs every test of the optimised build, installs the program as
# tools/run.sh builds it, checks the source tarball, runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, builds the Windows program and tests it
# under Wine, and builds the page for the browser and tests it in Chromium, Firefox ESR and
# WebKitGTK.
# docs/testing.md says what each stage needs and takes, and how the compiler cache is used.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh run package test windows browser
jobs=$(nproc)

# Every build goes through ccache, in the user's cache folder (~/.cache/ccache), so that
# the builds of a run share what they compile alike, and a later run, in this clone or
# another, reuses it. Paths inside the checkout are taken relative to it; the builds with
# debug information keep them as they are (their build presets say so), and share objects
# within their own folder alone.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$PWD
ccache --zero-stats >/dev/null

# Each stage's heading says how long the run has taken so far.
stage() {
    stop_if_a_stage_beside_failed
    printf '== %s (at %d min %02d s)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60))
}

run_suite() {
    stage "$1"
    cmake --preset "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" -j "$jobs"
}

# A stage that only computes, with nothing to wait for, runs beside the others at the
# lowest priority, so that it takes the cores they leave idle while they wait for browsers,
# Wine or a display. Its output is kept in build/logs/NAME.log and shown under its heading
# when the run has come to it; a failure stops the run at the next heading, naming it. It
# runs in a process group of its own (job control, on while it starts), so that a run that
# stops early stops all it started; not in a session of its own, whose scheduling group
# would get an equal share of the cores whatever its priority.
mkdir -p build/logs
declare -A beside_heading=() beside_pid=()
start_beside() {
    local name=$1 heading=$2
    shift 2
    rm -f "build/logs/$name.status"
    set -m
    (
        status=0
        nice -n 19 "$@" >"build/logs/$name.log" 2>&1 || status=$?
        echo "$status" >"build/logs/$name.status.new"
        mv "build/logs/$name.status.new" "build/logs/$name.status"
        exit "$status"
    ) &
    beside_pid[$name]=$!
    set +m
    beside_heading[$name]=$heading
    printf '== %s: begun beside the stages below (at %d min %02d s)\n' "$heading" \
        $((SECONDS / 60)) $((SECONDS % 60))
}
show_beside() {
    local name=$1
    printf '== %s (ended by %d min %02d s)\n' "${beside_heading[$name]}" $((SECONDS / 60)) \
        $((SECONDS % 60))
    cat "build/logs/$name.log"
}
stop_if_a_stage_beside_failed() {
    local name
    for name in "${!beside_pid[@]}"; do
        if [ -f "build/logs/$name.status" ] && [ "$(cat "build/logs/$name.status")" != 0 ]; then
            show_beside "$name"
            echo "== failed: ${beside_heading[$name]}" >&2
            exit 1
        fi
    done
}
finish_beside() {
    local name=$1 status=0
    wait "${beside_pid[$name]}" || status=$?
    unset "beside_pid[$name]"
    show_beside "$name"
    if [ "$status" -ne 0 ]; then
        echo "== failed: ${beside_heading[$name]}" >&2
        exit 1
    fi
}
stop_all_beside() {
    local pid
    for pid in "${beside_pid[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
}
trap stop_all_beside EXIT

stage "checking that the sources follow .clang-format"
tools/check_format.sh

stage "checking that each layer includes only the layers below it (layers.txt)"
tools/check_layers.py

# The analysers read the optimised build's compile commands and the headers it generates.
stage "release: the optimised build"
cmake --preset release
cmake --build --preset release
start_beside analysers "clang-tidy and clazy over the sources, as build/release compiles them" \
    tools/check_analysers.sh build/release

stage "fuzzing the text conversion for a minute"
tools/fuzz.sh 58  # libFuzzer overshoots by a second or so

stage "release: every test"
ctest --preset release -j "$jobs"

# Built as the app preset builds it, in a folder of its own with warnings as errors, as
# every build here: the objects are the same bytes, and the compiler cache serves the
# optimised build's to it.
stage "the program as tools/run.sh builds it, installed into a staging folder"
cmake --preset installed >/dev/null
cmake --build --preset installed
packaging/check_install.sh build/installed

stage "the source tarball, built and tested without git"
tools/check_tarball.sh

run_suite sanitize

stage "the same program for Windows, cross-built and tested under Wine"
tools/windows/test.sh

stage "the page for the browser, built and tested under node and in three engines"
tools/browser/test.sh

finish_beside analysers

stage "the compiler cache"
ccache --show-stats
stage "done"
