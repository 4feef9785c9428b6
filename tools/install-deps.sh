#!/usr/bin/env bash
# Installs the Debian packages that the named groups need, and nothing else:
#   run      build the tool and open its window (tools/run.sh, and cmake --install)
#   package  make the Debian package with cpack
#   test     the test command's checks on Linux (tools/test.sh)
#   windows  build for Windows, and test it under Wine (tools/windows/)
#   browser  build the page for the browser, and test it in three engines (tools/browser/),
#            with axe-core from the npm registry, as tests/browser/axe/package-lock.json pins it
# Usage: tools/install-deps.sh GROUP...   Installs nothing when all of them are present;
# uses sudo when not run as root.
set -euo pipefail

run=(
    g++ cmake ninja-build                           # compiler and build
    qt6-base-dev qt6-base-dev-tools libgl-dev       # the window
    qt6-translations-l10n qt6-wayland               # Qt's German texts, its Wayland plugin
    libqt6svg6 fonts-dejavu-core                    # icon rendering, a font for the window
)
package=(
    dpkg-dev file                                   # cpack's Debian package and its libraries
)
test=(
    libgtest-dev libbenchmark-dev                   # unit tests and benchmarks
    ccache                                          # the compiler cache its builds share
    clang libclang-rt-dev clang-format              # fuzzing, format check,
    clang-tidy clazy                                # analysers
    desktop-file-utils appstream lintian devscripts # the package's checks, hardening-check
    locales-all                                     # a German locale for the conversion tests
    xvfb xauth openbox xdotool xclip x11-utils      # the window on a real X server
    imagemagick                                     # screenshots of its title bars
    time                                            # start-up memory (measure_startup.sh)
    weston                                          # and on a Wayland compositor,
    dbus-daemon at-spi2-core python3-pyatspi        # read as a screen reader reads it
)
browser=(
    emscripten googletest                           # the page's build and its unit tests
    brotli                                          # the page's size as a server sends it
    imagemagick                                     # its icons in 256 colours
    chromium firefox-esr webkit2gtk-driver          # the page's test in three engines,
    python3 python3-websocket                       # driven through their protocols,
    xvfb xauth                                      # on a display,
    locales-all                                     # in German and in English
)
windows=(
    g++-mingw-w64-x86-64-posix googletest           # the cross build and its tests
    dpkg-dev                                        # apt-get source, for Qt's source
    wine wine64 nsis icoutils                       # running it, its installer and icon
    xvfb xauth openbox xdotool xclip x11-utils      # the installer test's display
)

if [ $# -eq 0 ]; then
    echo "usage: $0 run|package|test|windows|browser ..." >&2
    exit 2
fi
packages=()
for group in "$@"; do
    case $group in
        run | package | test | windows | browser) ;;
        *)
            echo "$0: no group $group (run, package, test, windows, browser)" >&2
            exit 2
            ;;
    esac
    declare -n members=$group
    packages+=("${members[@]}")
done

# The page test's accessibility engine, checked against the lockfile's checksum by npm ci.
# Node.js and npm are Debian's, where the machine has none of its own.
fetch_axe() {
    local folder
    folder=$(cd "$(dirname "$0")/../tests/browser/axe" && pwd)
    if [ -f "$folder/node_modules/axe-core/axe.min.js" ] &&
        [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]; then
        return
    fi
    if ! command -v npm >/dev/null; then
        packages+=(npm)
        install_packages
    fi
    echo "Fetching axe-core into $folder/node_modules"
    npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund
}

install_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
            grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

install_packages
for group in "$@"; do
    if [ "$group" = browser ]; then
        fetch_axe
    fi
done
