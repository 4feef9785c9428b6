#!/usr/bin/env bash
# Builds the Qt that the Windows program links: Debian's own qt6-base source, the same
# version as the Qt on this machine, cross-compiled with MinGW-w64 into a cache folder
# outside the checkout. Only Core, Gui, Widgets and Test, shared.
#
# The cache is reused while the source version, the options below, the toolchain file and
# the patches are unchanged, and rebuilt otherwise. Its place: $DEZIMALBRUCH_QT_WINDOWS, by
# default ~/.cache/dezimalbruch/qt6-windows. A tarball of an earlier build can be restored there:
# DEZIMALBRUCH_QT_WINDOWS_ARCHIVE=qt.tar.xz unpacks it when the cache is missing.
# Prints the cache's path as its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../qt_from_debian_source.sh"
prefix=$(qt_cache_folder "${DEZIMALBRUCH_QT_WINDOWS:-}" qt6-windows)
toolchain=$here/../../cmake/mingw-w64-x86_64.cmake
shopt -s nullglob
patches=("$here"/qt-patches/*.patch)
shopt -u nullglob
jobs=$(nproc)

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir"
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Core, Gui, Widgets and Test: what the tool and its tests link.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    # The window paints with the raster engine: no OpenGL, no Direct2D plugin. Without
    # Direct2D, Qt has no DirectWrite 3 font database either; GDI's is the default anyway.
    -DINPUT_opengl=no -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    # Debian's dfsg source has no Wintab headers.
    -DFEATURE_tabletevent=OFF
    # Third-party libraries from Qt's own source; FreeType also makes the offscreen plugin.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON
)

# What decides the build: the source version, the options, the toolchain and the patches.
stamp=$( (echo "$qt_source_version"; printf '%s\n' "${options[@]}"; cat "$toolchain" "${patches[@]}") |
    sha256sum | cut -d' ' -f1)
qt_reuse_cache_or_fetch_source "$prefix" "$stamp" "${DEZIMALBRUCH_QT_WINDOWS_ARCHIVE:-}"
for patch in "${patches[@]}"; do
    patch -d "$work/src" -p1 --forward <"$patch" >&2
done

echo "Building Qt $qt_source_version for Windows into $prefix" >&2
start=$(date +%s)
rm -rf "$prefix"
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
# Qt's licence texts and where its source comes from travel with the program.
qt_install_licences "$work/src" "$prefix" "for Windows, x86_64, built with MinGW-w64" \
    tools/windows/build-qt.sh ${patches:+tools/windows/qt-patches}
echo "$stamp" >"$prefix/.build-stamp"
echo "Qt for Windows built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
