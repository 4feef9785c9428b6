#!/usr/bin/env bash
# Builds the Debian package into a folder of its own and checks it with lintian, which
# fails on any error or warning, and checks that the packaged program is hardened: PIE,
# stack protector, read-only relocations, immediate binding, and no run path.
# Usage: check_package.sh LINTIAN HARDENING_CHECK CPACK_CONFIG OUTPUT_DIR
set -euo pipefail
lintian=$1 hardening_check=$2 config=$3 output=$4

rm -rf "$output"
cpack --config "$config" -B "$output" >/dev/null
package=$(echo "$output"/*.deb)
dpkg-deb --info "$package"
"$lintian" --fail-on error,warning --display-info "$package"

contents=$output/contents
dpkg-deb --extract "$package" "$contents"
program=$contents/usr/bin/dezimalbruch
# It also reports what is not asked for here (and fails on it), hence the own checks.
{ "$hardening_check" "$program" || true; } | tee "$output/hardening"
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
               "Immediate binding"; do
    grep -q "$feature: yes" "$output/hardening" || { echo "not hardened: $feature" >&2; exit 1; }
done
if readelf -d "$program" | grep -E "RPATH|RUNPATH"; then
    echo "the packaged program carries a run path" >&2
    exit 1
fi
