#!/usr/bin/env bash
# Builds the page for the browser on this machine: Qt for the browser (built once, then
# cached), the program and its unit tests compiled to WebAssembly, and build/browser/page,
# the folder to serve.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-deps.sh run browser
DEZIMALBRUCH_QT_BROWSER=$(tools/browser/build-qt.sh | tail -n 1)
export DEZIMALBRUCH_QT_BROWSER

# The icons are drawn at build time, by the icon renderer of this machine's build/app.
cmake --preset app >/dev/null
cmake --build --preset app --target render_icons

cmake --preset browser
cmake --build --preset browser
wasm=build/browser/page/dezimalbruch.wasm
echo "build/browser/page: $(stat -c %s "$wasm") bytes of WebAssembly," \
     "$(gzip -9 -c "$wasm" | wc -c) gzipped"
