#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the tool need.
# Installs nothing when all of them are present; uses sudo when not run as root.
set -euo pipefail

packages=(
    g++ cmake make libgtest-dev libbenchmark-dev    # build and tests
    qt6-base-dev qt6-base-dev-tools libgl-dev       # the window
    qt6-translations-l10n qt6-wayland               # Qt's German texts, its Wayland plugin
    libqt6svg6 fonts-dejavu-core                    # icon rendering, a font for the window
    clang libclang-rt-14-dev clang-format           # fuzzing, format check,
    clang-tidy clazy                                # analysers
    dpkg-dev desktop-file-utils appstream lintian   # packaging and its checks
    locales-all                                     # a German locale for the conversion tests
    devscripts                                      # hardening-check
    xvfb xauth openbox xdotool xclip x11-utils      # the window on a real X server
    imagemagick                                     # screenshots of its title bars
    weston                                          # and on a headless Wayland compositor
    g++-mingw-w64-x86-64-posix ninja-build googletest # the Windows build
    wine wine64 nsis icoutils                       # its tests, installer and icon
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
