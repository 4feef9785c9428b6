#!/usr/bin/env bash
# Prints the project's C++ files with the given endings, NUL-separated, relative to the
# repository root: the files git tracks, or in a source tarball, where there is no git,
# every such file outside the build folders.
# Usage: tools/list_sources.sh cpp [h ...]
set -euo pipefail
cd "$(dirname "$0")/.."
# The repository's own top only: a tarball unpacked inside another checkout is no part of it.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    git ls-files -z "${@/#/*.}"
else
    names=()
    for ending in "$@"; do
        names+=(${names[@]:+-o} -name "*.$ending")
    done
    # Relative to the root without "./", as git prints them: callers match on the folder.
    find . \( -path ./build -o -path './build-*' \) -prune -o -type f \( "${names[@]}" \) \
        -printf '%P\0'
fi
