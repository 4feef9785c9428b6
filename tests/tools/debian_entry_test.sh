#!/usr/bin/env bash
# The Debian entry that Qt's source is fetched from, found in either of apt's formats: as
# the Debian installer writes it, as container images have it, and on a system with none.
set -euo pipefail
. "$(dirname "$0")/../../tools/debian_entry.sh"

roots=$(mktemp -d)
trap 'rm -rf "$roots"' EXIT
failures=0
passed=0

# expect NAME ROOT SUITE EXPECTED: the entry found, or the message where EXPECTED is "none".
expect() {
    local name=$1 root=$2 suite=$3 expected=$4 found
    if [ "$expected" = none ]; then
        if found=$(debian_entry "$root" "$suite" 2>&1); then
            echo "FAIL $name: found an entry: $found"
            failures=$((failures + 1))
        elif [[ $found != "No Debian $suite entry in "*" to take the source from." ]]; then
            echo "FAIL $name: no friendly message, but: $found"
            failures=$((failures + 1))
        else
            echo "ok   $name"
            passed=$((passed + 1))
        fi
        return
    fi
    found=$(debian_entry "$root" "$suite" 2>&1) || true
    if [ "$found" = "$expected" ]; then
        echo "ok   $name"
        passed=$((passed + 1))
    else
        printf 'FAIL %s:\n  expected: %s\n  found:    %s\n' "$name" "$expected" "$found"
        failures=$((failures + 1))
    fi
}

installed=$roots/installed/etc/apt
mkdir -p "$installed/sources.list.d"
cat >"$installed/sources.list" <<'LIST'
#deb cdrom:[Debian GNU/Linux 12.8.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm contrib main

deb-src http://deb.debian.org/debian/ bookworm main non-free-firmware
deb http://deb.debian.org/debian/ bookworm main non-free-firmware
deb http://security.debian.org/debian-security bookworm-security main non-free-firmware
LIST
cat >"$installed/sources.list.d/vendor.list" <<'LIST'
deb [ arch=amd64 signed-by=/usr/share/keyrings/vendor.gpg ] https://example.org/apt trixie main
LIST

image=$roots/image/etc/apt
mkdir -p "$image/sources.list.d"
cat >"$image/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a mirror's note
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://old.example.org/debian
Suites: trixie
Components: main
Enabled: no
SOURCES

mkdir -p "$roots/none/etc/apt/sources.list.d" "$roots/commented/etc/apt" "$roots/source/etc/apt"
echo "# deb http://deb.debian.org/debian bookworm main" >"$roots/commented/etc/apt/sources.list"
echo "deb-src http://deb.debian.org/debian bookworm main" >"$roots/source/etc/apt/sources.list"

expect "one-line format in sources.list" "$roots/installed" bookworm \
    "URIs: http://deb.debian.org/debian/"
expect "one-line, the security suite" "$roots/installed" bookworm-security \
    "URIs: http://security.debian.org/debian-security"
expect "one-line with options in brackets" "$roots/installed" trixie \
    "$(printf 'URIs: https://example.org/apt\nSigned-By: /usr/share/keyrings/vendor.gpg')"
expect "deb822 format" "$roots/image" bookworm \
    "$(printf 'URIs: http://deb.debian.org/debian\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg')"
expect "deb822, a later suite of a stanza" "$roots/image" bookworm-updates \
    "$(printf 'URIs: http://deb.debian.org/debian\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg')"
expect "deb822, a disabled stanza" "$roots/image" trixie none
expect "no entries at all" "$roots/none" bookworm none
expect "only a commented entry" "$roots/commented" bookworm none
expect "only a deb-src entry" "$roots/source" bookworm none

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
