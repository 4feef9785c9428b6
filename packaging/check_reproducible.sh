#!/usr/bin/env bash
# Builds the Debian package twice, from two copies of the source in different folders,
# checked out at different times, under umask 002 and 022, in two time zones and two
# locales, and fails unless the two packages are the same bytes. Prints what differs.
# Usage: check_reproducible.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
# Both builds compile everything themselves: from a compiler cache, the second would be
# the first's objects again.
export CCACHE_DISABLE=1

build_package() {
    local folder=$work/$1
    (
        umask "$2"
        export TZ=$3 LC_ALL=$4
        unset SOURCE_DATE_EPOCH
        mkdir -p "$folder/source"
        tar -C "$source" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . |
            tar -C "$folder/source" -xf -
        if [ "$5" = fresh ]; then
            find "$folder/source" -exec touch {} +  # as a checkout made just now
        fi
        # The program as tools/run.sh builds it, in a folder of this check's own.
        cmake -S "$folder/source" -B "$folder/build" --preset app >/dev/null
        cmake --build "$folder/build" >/dev/null
        cd "$folder/build" && cpack >/dev/null
    )
}
build_package first 022 UTC C.UTF-8 kept
build_package second-copy 002 Pacific/Kiritimati de_DE.UTF-8 fresh

first=$(echo "$work"/first/build/*.deb)
second=$(echo "$work"/second-copy/build/*.deb)
sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
    echo "The two packages differ." >&2
    if command -v diffoscope >/dev/null; then
        diffoscope "$first" "$second" >&2 || true
    else
        diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") >&2 || true
        diff <(dpkg-deb --fsys-tarfile "$first" | tar -xO | sha256sum) \
             <(dpkg-deb --fsys-tarfile "$second" | tar -xO | sha256sum) >&2 || true
    fi
    exit 1
fi
echo "Both builds gave the same package."
