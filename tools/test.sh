#!/usr/bin/env bash
# The full test command: installs what is missing, checks the format, fuzzes the text
# conversion for a minute, builds and runs every test optimised and then under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs the analysers, installs the
# program as tools/run.sh builds it, checks the source tarball, and builds the Windows
# program and tests it under Wine. docs/testing.md says what each stage needs and takes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh run package test windows
jobs=$(nproc)

run_suite() {
    echo "== $1"
    cmake --preset "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" -j "$jobs"
}

echo "== checking that the sources follow .clang-format"
tools/check_format.sh

echo "== fuzzing the text conversion for a minute"
tools/fuzz.sh 58  # libFuzzer overshoots by a second or so

run_suite release
echo "== clang-tidy and clazy over the sources, as build/release compiles them"
tools/check_analysers.sh build/release

echo "== the program as tools/run.sh builds it, installed into a staging folder"
cmake --preset app >/dev/null
cmake --build --preset app
packaging/check_install.sh build/app

echo "== the source tarball, built and tested without git"
tools/check_tarball.sh

run_suite sanitize

# The same program for Windows, cross-built and tested under Wine.
tools/windows/test.sh
