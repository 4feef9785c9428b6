#!/usr/bin/env bash
# Builds the Windows program on this Linux machine: Qt for Windows (built once, then
# cached), the program and its tests with MinGW-w64, the deployable folder
# build/windows/deploy/Dezimalbruch, the installer dezimalbruch-VERSION-win64-setup.exe
# and the portable dezimalbruch-VERSION-win64.zip, both in build/windows.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-deps.sh run windows
qt=$(tools/windows/build-qt.sh | tail -n 1)

# The icons are drawn at build time, by the icon renderer of this machine's build/app.
cmake --preset app >/dev/null
cmake --build --preset app --target render_icons

DEZIMALBRUCH_QT_WINDOWS=$qt cmake --preset windows
cmake --build --preset windows
rm -rf build/windows/deploy
cmake --install build/windows --strip --prefix build/windows/deploy/Dezimalbruch
(cd build/windows && cpack)
