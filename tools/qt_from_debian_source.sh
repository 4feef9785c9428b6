# Sourced by the script that builds Qt for another platform from Debian's own qt6-base
# source (tools/windows/build-qt.sh): the same source version as
# the Qt on this machine, whose moc, rcc and uic serve the build, kept in a cache folder
# outside the checkout and reused while a stamp of what decides the build is unchanged.

. "$(dirname "${BASH_SOURCE[0]}")/debian_entry.sh"

qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# The cache folder: $1, or ~/.cache/dezimalbruch/$2 (HOME may be unset under CI).
qt_cache_folder() {
    local home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
    echo "${1:-${XDG_CACHE_HOME:-$home/.cache}/dezimalbruch/$2}"
}

# Whether the cache $1 was built with stamp $2.
qt_cache_is_current() {
    [ "$(cat "$1/.build-stamp" 2>/dev/null)" = "$2" ]
}

# Unpacks the archive $3, where one is named, into the cache $1 when that is not current
# for stamp $2. The stamp inside still decides whether the restored Qt is current.
qt_restore_archive() {
    if ! qt_cache_is_current "$1" "$2" && [ -n "$3" ]; then
        echo "Restoring Qt from $3" >&2
        rm -rf "$1" && mkdir -p "$1"
        tar -xf "$3" -C "$1"
    fi
}

# Where the cache $1 is current for stamp $2, after restoring the archive $3 if needed:
# prints it and ends the script. Otherwise unpacks the source into a scratch folder, which
# the script removes on exit, and sets work to that folder.
qt_reuse_cache_or_fetch_source() {
    qt_restore_archive "$1" "$2" "$3"
    if qt_cache_is_current "$1" "$2"; then
        echo "$1"
        exit 0
    fi
    work=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$1").XXXXXX")
    trap 'rm -rf "$work"' EXIT
    qt_fetch_source "$work"
}

# Unpacks Debian's qt6-base source of $qt_source_version into $1/src. A private deb-src
# list made from the system's own Debian entry (its archive, release and keyring), so that
# apt checks the source's signature and the system's set-up stays as it is.
qt_fetch_source() {
    local work=$1 codename entry
    chmod 755 "$work"  # apt's unprivileged download user writes here
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    entry=$(debian_entry "" "$codename") || return 1
    mkdir -p "$work/apt/lists/partial"
    printf 'Types: deb-src\n%s\nSuites: %s\nComponents: main\n%s\n' \
        "$(echo "$entry" | sed -n 1p)" "$codename" "$(echo "$entry" | sed -n 2p)" \
        >"$work/apt/debian-source.sources"
    local apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt"
                       -o "Dir::State::Lists=$work/apt/lists")
    apt-get "${apt_private[@]}" update >&2
    (cd "$work" && apt-get "${apt_private[@]}" source --download-only \
        "qt6-base=$qt_source_version" >&2)
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >&2
}

# Puts Qt's licence texts, Debian's copyright file (which names every bundled library with
# its licence) and where the source comes from into the cache $2, from the source $1. $3
# says what was built ("for Windows, x86_64, built with MinGW-w64"), $4 which script
# configured it, and $5 the folder of its patches, if any.
qt_install_licences() {
    local source=$1 prefix=$2 what=$3 script=$4 patches=${5:-}
    local licences=$prefix/share/licenses/qt codename version=${qt_source_version%%+*}
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$licences"
    cp "$source/LICENSES"/{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt \
        "$licences/"
    cp "$source/debian/copyright" "$licences/COPYRIGHT-debian.txt"
    cat >"$licences/SOURCE.txt" <<SOURCE
Qt $version (Qt Base) $what under the
GNU Lesser General Public License version 3 (LGPL-3.0-only.txt).

Its source is Debian's source package qt6-base, version $qt_source_version,
from Debian $codename (apt-get source qt6-base=$qt_source_version), configured by
$script in Dezimalbruch's source and built without changes${patches:+
but for the patches in $patches}. Upstream, the Qt Project
publishes it as qtbase-everywhere-src-$version.
SOURCE
}
