#!/usr/bin/env bash
# Builds the Qt that the browser page links: Debian's own qt6-base source, the same version
# as the Qt on this machine, compiled to WebAssembly with Debian's emscripten into a cache
# folder outside the checkout. Core, Gui and Widgets, static, optimised for size.
#
# The cache is reused while the source version, the options below and the emscripten
# version are unchanged, and rebuilt otherwise. Its place: $DEZIMALBRUCH_QT_BROWSER, by
# default ~/.cache/dezimalbruch/qt6-browser. A tarball of an earlier build can be restored
# there: DEZIMALBRUCH_QT_BROWSER_ARCHIVE=qt.tar.xz unpacks it when the cache is missing.
# Prints the cache's path as its last line; the emscripten layout that Qt's CMake files
# look for is its emsdk/ folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../qt_from_debian_source.sh"
source "$here/emscripten.sh"
prefix=$(qt_cache_folder "${DEZIMALBRUCH_QT_BROWSER:-}" qt6-browser)
jobs=$(nproc)

options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir"
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Core, Gui and Widgets: what the page links. The Debian source has no SQLite of its
    # own, and a later configure keeps a feature it once found, so SQL is off from the start.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF
    # OpenGL stays on: Qt 6.4 draws the page's windows through WebGL only.
)

stamp=$( (echo "$qt_source_version"; emcc --version | sed -n 1p; printf '%s\n' "${options[@]}") |
    sha256sum | cut -d' ' -f1)
qt_reuse_cache_or_fetch_source "$prefix" "$stamp" "${DEZIMALBRUCH_QT_BROWSER_ARCHIVE:-}"

echo "Building Qt $qt_source_version for the browser into $prefix" >&2
start=$(date +%s)
rm -rf "$prefix"
make_emsdk_layout "$prefix/emsdk"
export EMSDK=$prefix/emsdk
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
qt_install_licences "$work/src" "$prefix" "for the browser, WebAssembly, built with emscripten" \
    tools/browser/build-qt.sh
echo "$stamp" >"$prefix/.build-stamp"
echo "Qt for the browser built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
