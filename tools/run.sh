#!/usr/bin/env bash
# Installs what building and running need, builds the tool with everything that
# "cmake --install build/app" installs, and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh run
cmake --preset app >/dev/null
cmake --build --preset app

case "${QT_QPA_PLATFORM:-}" in
    vnc*)
        echo "Refusing QT_QPA_PLATFORM=$QT_QPA_PLATFORM: it serves the window to the whole" \
             "network without a password." >&2
        exit 1
        ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MESSAGE'
There is no display to open the window on.
Start this from a desktop session, or give it a virtual display:
    apt-get install xvfb xauth && xvfb-run tools/run.sh
MESSAGE
    exit 1
fi
exec build/app/ui/dezimalbruch
