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
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}  # HOME may be unset under CI
prefix=${DEZIMALBRUCH_QT_WINDOWS:-${XDG_CACHE_HOME:-$home/.cache}/dezimalbruch/qt6-windows}
toolchain=$here/mingw-w64-x86_64.cmake
shopt -s nullglob
patches=("$here"/qt-patches/*.patch)
shopt -u nullglob
jobs=$(nproc)

# The same source version as the host Qt, whose moc, rcc and uic serve the cross build.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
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
stamp=$( (echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain" "${patches[@]}") |
    sha256sum | cut -d' ' -f1)
cache_is_current() { [ "$(cat "$prefix/.build-stamp" 2>/dev/null)" = "$stamp" ]; }

if ! cache_is_current && [ -n "${DEZIMALBRUCH_QT_WINDOWS_ARCHIVE:-}" ]; then
    echo "Restoring Qt for Windows from $DEZIMALBRUCH_QT_WINDOWS_ARCHIVE" >&2
    rm -rf "$prefix" && mkdir -p "$prefix"
    tar -xf "$DEZIMALBRUCH_QT_WINDOWS_ARCHIVE" -C "$prefix"
fi
if cache_is_current; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qt6-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # apt's unprivileged download user writes here

# A private deb-src list made from the system's own Debian entry (its archive, release and
# keyring), so that apt checks the source's signature and the system's set-up stays as it is.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
entry=$(awk -v suite="$codename" '
    BEGIN { RS = ""; FS = "\n" }
    /(^|\n)Types:[^\n]*deb/ {
        uri = ""; suites = ""; key = ""
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^URIs:/) uri = $i
            if ($i ~ /^Suites:/) suites = $i
            if ($i ~ /^Signed-By:/) key = $i
        }
        if (uri != "" && (" " suites " ") ~ (" " suite " ")) { print uri; print key; exit }
    }' /etc/apt/sources.list.d/*.sources)
if [ -z "$entry" ]; then
    echo "No Debian $codename entry in /etc/apt/sources.list.d/*.sources to take the" \
         "source from." >&2
    exit 1
fi
mkdir -p "$work/apt/lists/partial"
printf 'Types: deb-src\n%s\nSuites: %s\nComponents: main\n%s\n' \
    "$(echo "$entry" | sed -n 1p)" "$codename" "$(echo "$entry" | sed -n 2p)" \
    >"$work/apt/debian-source.sources"
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt"
             -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_private[@]}" update >&2
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version" >&2)
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >&2
for patch in "${patches[@]}"; do
    patch -d "$work/src" -p1 --forward <"$patch" >&2
done

echo "Building Qt $version for Windows into $prefix" >&2
start=$(date +%s)
rm -rf "$prefix"
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
# Qt's licence texts and where its source comes from travel with the program.
licences=$prefix/share/licenses/qt
mkdir -p "$licences"
cp "$work/src/LICENSES"/{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt \
    "$licences/"
# Debian's copyright file names every bundled library (FreeType, HarfBuzz, PCRE2, zlib,
# libpng, double-conversion) with its licence.
cp "$work/src/debian/copyright" "$licences/COPYRIGHT-debian.txt"
cat >"$licences/SOURCE.txt" <<SOURCE
Qt ${version%%+*} (Qt Base) for Windows, x86_64, built with MinGW-w64 under the
GNU Lesser General Public License version 3 (LGPL-3.0-only.txt).

Its source is Debian's source package qt6-base, version $version,
from Debian $codename (apt-get source qt6-base=$version), configured by
tools/windows/build-qt.sh in Dezimalbruch's source and built without changes${patches:+
but for the patches in tools/windows/qt-patches}. Upstream, the Qt Project
publishes it as qtbase-everywhere-src-${version%%+*}.
SOURCE
echo "$stamp" >"$prefix/.build-stamp"
echo "Qt for Windows built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
