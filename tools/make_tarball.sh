#!/usr/bin/env bash
# Makes the release tarball build/dezimalbruch-VERSION.tar.xz and prints its path. In the
# repository: the files git tracks at HEAD, less what only the repository needs (see
# .gitattributes), every file's time the commit's. In an unpacked tarball, where there is
# no repository: the tree itself less its build folder, every file's time the newest one's.
# Either way the same tree gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(dezimalbruch VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
if [ -z "$version" ]; then
    echo "$0: no version in CMakeLists.txt (project(dezimalbruch VERSION …))" >&2
    exit 1
fi
tarball=build/dezimalbruch-$version.tar.xz
mkdir -p build
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    git archive --format=tar --prefix="dezimalbruch-$version/" HEAD
else
    newest=$(find . -path ./build -prune -o -type f -printf '%T@\n' | sort -n | tail -n 1)
    tar --create --sort=name --exclude=./build --mtime="@${newest%.*}" --owner=0 --group=0 \
        --numeric-owner --mode=go-w --transform="s,^\.,dezimalbruch-$version," .
fi | xz -9 --threads=1 >"$tarball"
echo "$tarball"
