#!/usr/bin/env bash
# Installs a build into a staging folder, as "sudo cmake --install BUILD_DIR" would install
# it into /usr/local, and checks that everything a desktop expects is there: the program,
# the manual pages in English and German, the desktop entry, the AppStream metadata, the
# icons, the copyright and the changelog.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" >/dev/null
prefix=$stage/usr/local
source "$build/install_expectations.sh"
expected=(
    bin/dezimalbruch
    share/man/man1/dezimalbruch.1.gz
    share/man/de/man1/dezimalbruch.1.gz
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/doc/dezimalbruch/copyright
    share/doc/dezimalbruch/changelog.gz
)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done

missing=0
for file in "${expected[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        missing=1
    fi
done
[ -x "$prefix/bin/dezimalbruch" ] || { echo "the program is not executable" >&2; missing=1; }
for page in "$prefix"/share/man/man1/dezimalbruch.1.gz "$prefix"/share/man/de/man1/dezimalbruch.1.gz; do
    [ ! -s "$page" ] || gzip -t "$page" || { echo "a broken manual page: $page" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1
echo "cmake --install put all ${#expected[@]} files in place"
