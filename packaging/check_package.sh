#!/usr/bin/env bash
# Builds the Debian package into a folder of its own and checks it with lintian, which
# fails on any error or warning.
# Usage: check_package.sh LINTIAN CPACK_CONFIG OUTPUT_DIR
set -euo pipefail
lintian=$1 config=$2 output=$3

rm -rf "$output"
cpack --config "$config" -B "$output" >/dev/null
package=$(echo "$output"/*.deb)
dpkg-deb --info "$package"
"$lintian" --fail-on error,warning --display-info "$package"
