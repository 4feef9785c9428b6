#!/usr/bin/env bash
# Builds the text-conversion fuzzer with clang, AddressSanitizer and UBSan, and runs it.
# Usage: tools/fuzz.sh [seconds]   (default 60). New inputs go to build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDEZIMALBRUCH_FUZZ=ON -DDEZIMALBRUCH_SANITIZE=ON -DDEZIMALBRUCH_BUILD_GUI=OFF \
    -DDEZIMALBRUCH_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DDEZIMALBRUCH_WARNINGS_AS_ERRORS=ON
cmake --build build/fuzz -j "$(nproc)" --target text_conversion_fuzzer
mkdir -p build/fuzz/corpus
# The repository's seeds are read but never written to.
build/fuzz/tests/fuzz/text_conversion_fuzzer -max_total_time="$seconds" -max_len=600 \
    -print_final_stats=1 build/fuzz/corpus tests/fuzz/corpus
