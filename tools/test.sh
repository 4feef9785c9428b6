#!/usr/bin/env bash
# The full test command: installs what is missing, checks the format, fuzzes the text
# conversion for a minute, builds and runs every test optimised and then under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs the analysers, installs the
# program as tools/run.sh builds it, checks the source tarball, builds the Windows program
# and tests it under Wine, and builds the page for the browser and tests it in Chromium,
# Firefox ESR and WebKitGTK.
# docs/testing.md says what each stage needs and takes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh run package test windows browser
jobs=$(nproc)

# Each stage's heading says how long the run has taken so far.
stage() {
    printf '== %s (at %d min %02d s)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60))
}

run_suite() {
    stage "$1"
    cmake --preset "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" -j "$jobs"
}

stage "checking that the sources follow .clang-format"
tools/check_format.sh

stage "checking that each layer includes only the layers below it (layers.txt)"
tools/check_layers.py

stage "fuzzing the text conversion for a minute"
tools/fuzz.sh 58  # libFuzzer overshoots by a second or so

run_suite release
stage "clang-tidy and clazy over the sources, as build/release compiles them"
tools/check_analysers.sh build/release

stage "the program as tools/run.sh builds it, installed into a staging folder"
cmake --preset app >/dev/null
cmake --build --preset app
packaging/check_install.sh build/app

stage "the source tarball, built and tested without git"
tools/check_tarball.sh

run_suite sanitize

stage "the same program for Windows, cross-built and tested under Wine"
tools/windows/test.sh

stage "the page for the browser, built and tested under node and in three engines"
tools/browser/test.sh
stage "done"
