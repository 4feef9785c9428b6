#!/usr/bin/env bash
# Builds the Windows program (tools/windows/build.sh) and tests it under Wine through
# ctest: every unit and window test, and the installer as a user would run it.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/windows/build.sh
echo "== testing the Windows build under Wine"
build/windows/wine-run.sh wineboot --init >/dev/null 2>&1
ctest --preset windows -j "$(nproc)"
