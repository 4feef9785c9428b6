#!/usr/bin/env bash
# Makes the release tarball build/dezimalbruch-VERSION.tar.xz from the files git tracks at
# HEAD, less what only the repository needs (see .gitattributes). The same commit gives
# the same bytes: git takes every file's time from the commit. Prints the tarball's path.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(dezimalbruch VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
tarball=build/dezimalbruch-$version.tar.xz
mkdir -p build
git archive --format=tar --prefix="dezimalbruch-$version/" HEAD | xz -9 --threads=1 >"$tarball"
echo "$tarball"
