#!/usr/bin/env bash
# Builds the page (tools/browser/build.sh) and tests it: the unit tests under node, and the
# page in Chromium, Firefox ESR and WebKitGTK.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/browser/build.sh
echo "== testing the page: the unit tests under node, the page in three engines"
ctest --preset browser -j "$(nproc)"
