#!/usr/bin/env bash
# Builds the text-conversion fuzzer with clang, AddressSanitizer and UBSan, and runs it: the
# text conversion against its slow reference, and the Rechenweg of every result against
# its checker.
# Usage: tools/fuzz.sh [seconds]   (default 60). New inputs go to build/fuzz/corpus, an input
# that fails to build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/corpus
# The repository's seeds are read but never written to.
build/fuzz/tests/fuzz/text_conversion_fuzzer -max_total_time="$seconds" -max_len=600 \
    -dict=tests/fuzz/text.dict -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus
