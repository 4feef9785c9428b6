#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format: the files git tracks, or in a source
# tarball, where there is no git, every source outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
else
    find . \( -path ./build -o -path './build-*' \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
