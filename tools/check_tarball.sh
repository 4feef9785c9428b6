#!/usr/bin/env bash
# Makes the release tarball, unpacks it in a scratch folder and, with git hidden, checks
# the format and configures, builds and runs the unit tests there: what a packager does
# with it. The window tests ran on the checkout already.
set -euo pipefail
cd "$(dirname "$0")/.."
tarball=$PWD/$(tools/make_tarball.sh | tail -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "$tarball: $(stat -c %s "$tarball") bytes"

tar -C "$work" -xf "$tarball"
source=$(echo "$work"/dezimalbruch-*)
mkdir "$work/no-git"
printf '#!/bin/sh\necho "git is hidden for this check" >&2\nexit 127\n' >"$work/no-git/git"
chmod +x "$work/no-git/git"
export PATH=$work/no-git:$PATH

cd "$source"
# Where the test command's compiler cache is on, the unpacked source shares its objects
# with the checkout's optimised build.
export CCACHE_BASEDIR=$source
tools/check_format.sh
cmake --preset core >/dev/null
cmake --build --preset core >/dev/null
ctest --preset core -j "$(nproc)" >"$work/ctest.log" || { cat "$work/ctest.log"; exit 1; }
grep "tests passed" "$work/ctest.log"
