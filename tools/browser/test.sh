#!/usr/bin/env bash
# Builds the page (tools/browser/build.sh) and tests it: the unit tests under node, and the
# page in Chromium, Firefox ESR and WebKitGTK.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/browser/build.sh
echo "== testing the page: the unit tests under node, the page in three engines"
# One more at a time than there are cores: the engines spend much of their time waiting.
ctest --preset browser -j "$(($(nproc) + 1))"
