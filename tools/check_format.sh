#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/list_sources.sh cpp h | xargs -0 clang-format --dry-run --Werror
