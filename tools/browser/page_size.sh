#!/usr/bin/env bash
# What a first visit to the page fetches, file by file, raw, gzipped and brotli'd (as a
# server may send them), and in all; fails where it exceeds the budget, in gzipped bytes.
# The JavaScript fallback is fetched only where a browser has no WebAssembly, in place of
# dezimalbruch.js and dezimalbruch.wasm; it is reported apart.
# Usage: tools/browser/page_size.sh PAGE_FOLDER [BUDGET]
set -euo pipefail
page=$1
budget=${2:-100000}

sizes() {
    local file=$1
    printf '%-28s %8d %8d %8d\n' "$(basename "$file")" "$(stat -c %s "$file")" \
        "$(gzip -9 -c "$file" | wc -c)" "$(brotli -c -q 11 "$file" | wc -c)"
}

printf '%-28s %8s %8s %8s\n' "file" "raw" "gzip" "brotli"
total_raw=0 total_gzip=0 total_brotli=0
for file in "$page"/*; do
    name=$(basename "$file")
    [ "$name" = dezimalbruch-fallback.js ] && continue
    read -r _ raw gzipped brotlied < <(sizes "$file")
    printf '%-28s %8d %8d %8d\n' "$name" "$raw" "$gzipped" "$brotlied"
    total_raw=$((total_raw + raw)) total_gzip=$((total_gzip + gzipped))
    total_brotli=$((total_brotli + brotlied))
done
printf '%-28s %8d %8d %8d\n' "first visit, in all" "$total_raw" "$total_gzip" "$total_brotli"
echo "without WebAssembly, in place of dezimalbruch.js and .wasm:"
sizes "$page/dezimalbruch-fallback.js"
if [ "$total_gzip" -gt "$budget" ]; then
    echo "The first visit fetches $total_gzip bytes gzipped, over the budget of $budget." >&2
    exit 1
fi
