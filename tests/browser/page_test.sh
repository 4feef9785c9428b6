#!/usr/bin/env bash
# Runs page_test.mjs: the page in Debian's chromium, driven through playwright-core, which
# npm installs into DRIVER_FOLDER (package.json and package-lock.json there) when missing.
# Usage: page_test.sh PAGE_FOLDER DRIVER_FOLDER
set -euo pipefail
page=$(realpath "$1")
driver=$2
command -v npm >/dev/null || { echo "npm, which comes with Node.js, is missing" >&2; exit 1; }
if [ ! -d "$driver/node_modules/playwright-core" ]; then
    npm ci --prefix "$driver" --no-audit --no-fund >&2
fi
exec node "$(dirname "$0")/page_test.mjs" "$page" "$driver/node_modules"
