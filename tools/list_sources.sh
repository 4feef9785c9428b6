#!/usr/bin/env bash
# Prints the project's C++ files with the given endings, NUL-separated, relative to the
# repository root: the files git tracks, or in a source tarball, where there is no git,
# every such file outside the build folders.
# Usage: tools/list_sources.sh cpp [h ...]
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z "${@/#/*.}"
else
    names=()
    for ending in "$@"; do
        names+=(${names[@]:+-o} -name "*.$ending")
    done
    find . \( -path ./build -o -path './build-*' \) -prune -o -type f \( "${names[@]}" \) \
        -print0
fi
