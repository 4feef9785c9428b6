#!/usr/bin/env bash
# Builds the Windows program on this Linux machine: Qt for Windows (built once, then
# cached), the program and its tests with MinGW-w64, the deployable folder
# build/windows/deploy/Dezimalbruch, the installer dezimalbruch-VERSION-win64-setup.exe
# and the portable dezimalbruch-VERSION-win64.zip, both in build/windows.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-deps.sh
qt=$(tools/windows/build-qt.sh | tail -n 1)

# The icons are drawn at build time, by a build of the icon renderer for this machine.
cmake -S . -B build/host-tools -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDEZIMALBRUCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/host-tools -j "$(nproc)" --target render_icons

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake" \
    -DDEZIMALBRUCH_BUILD_BENCHMARKS=OFF -DDEZIMALBRUCH_WARNINGS_AS_ERRORS=ON \
    -DDEZIMALBRUCH_HOST_RENDER_ICONS="$PWD/build/host-tools/tools/render_icons"
cmake --build build/windows -j "$(nproc)"
rm -rf build/windows/deploy
cmake --install build/windows --strip --prefix build/windows/deploy/Dezimalbruch
(cd build/windows && cpack)
