#!/usr/bin/env bash
# Builds the page for the browser on this machine with Debian's emscripten: the answer to a
# click compiled to WebAssembly and to JavaScript, its unit tests, and build/browser/page,
# the folder to serve. Reports what a first visit fetches (tools/browser/page_size.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-deps.sh run browser
# Debian's emscripten finds its Node modules (acorn and others) there when the machine's
# node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The icons are drawn at build time, by the icon renderer of this machine's build/app.
cmake --preset app >/dev/null
cmake --build --preset app --target render_icons

cmake --preset browser
cmake --build --preset browser
tools/browser/page_size.sh build/browser/page
