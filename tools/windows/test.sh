#!/usr/bin/env bash
# Builds the Windows program (tools/windows/build.sh) and tests it under Wine through
# ctest: every unit and window test, and the installer as a user would run it.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/windows/build.sh
echo "== testing the Windows build under Wine"
# One Wine server for the whole run. Without it the server begins to shut down whenever
# no test program runs, and a test that starts in that moment fails at once with "wine
# client error: recvmsg: Connection reset by peer".
export WINEPREFIX=$PWD/build/windows/wine-prefix
mkdir -p "$WINEPREFIX"
wineserver --kill 2>/dev/null || true
wineserver --persistent </dev/null >/dev/null 2>&1
trap 'wineserver --kill || true' EXIT
# Wine's own services start here, not under a test whose output ctest would then wait for.
build/windows/wine-run.sh wineboot --init >/dev/null 2>&1
# Now and then, about once in a full run, Wine fails to start a test program at all: it
# ends within 10 ms, with no output, and passes when run again. A test that fails is
# therefore run once more; a real fault fails both times.
ctest --preset windows -j "$(nproc)" --repeat until-pass:2
