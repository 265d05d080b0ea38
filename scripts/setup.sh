#!/usr/bin/env bash
# Installs the Debian packages the project needs. Quick when all are present; uses sudo
# when not run as root.
#   scripts/setup.sh            building the game and playing it (make run)
#   scripts/setup.sh paquete    that, and making the .deb (make package)
#   scripts/setup.sh windows    cross-building the game and Qt for Windows, and its installer
#   scripts/setup.sh pruebas    all of that, and the tests and benchmarks (make test)
set -euo pipefail

# Building the game, and showing it: on X11, on Wayland, or on no display under xvfb-run.
paquetes=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins qt6-wayland libgl-dev
    # the children's progress: Qt SQL's SQLite driver (Qt SQL's headers come with qt6-base-dev)
    libqt6sql6-sqlite
    # fonts that stand in for Arial and Tahoma
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth
    # sound and the spoken word, loaded as a module after the first frame (the speech
    # library's CMake files need the declarative module's)
    qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# The .deb: CPack finds the libraries' packages with dpkg-shlibdeps, and programs with file.
paquetes_paquete=(
    dpkg-dev file
)

# Windows: the mingw-w64 compilers, wine to run what they make, makensis for the installer,
# zip for the portable copy, and what turns Debian's sources of Qt and SQLite into a build.
paquetes_windows=(
    g++-mingw-w64-x86-64-posix wine wine64 nsis zip dpkg-dev xz-utils tcl
)

paquetes_pruebas=(
    libgtest-dev libbenchmark-dev python3
    # the formatting check
    clang-format
    # the start-up benchmark watches the X server for the window and its first frame
    libx11-dev libxdamage-dev
    # typing into a virtual display and looking at it
    xdotool x11-xkb-utils x11-utils imagemagick
    # a sound server with no sound card, recorded and measured
    pulseaudio pulseaudio-utils sox
    # Wayland without a screen
    weston
    # the dimming under a window manager, with and without a compositor
    openbox picom xcompmgr
    # playing with a screen reader: Orca on the accessibility bus; the tests that read the
    # game's accessible names themselves do it with AT-SPI's Python bindings
    orca at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
    # checking the package and what it installs
    lintian desktop-file-utils appstream man-db
    # the engine's tests as Windows programs
    googletest
    # fuzzing the word-list reader and the engine: clang with libFuzzer and the sanitizers
    clang libclang-rt-14-dev
)

case "${1:-}" in
"") ;;
paquete) paquetes+=("${paquetes_paquete[@]}") ;;
windows) paquetes+=("${paquetes_windows[@]}") ;;
pruebas) paquetes+=("${paquetes_paquete[@]}" "${paquetes_windows[@]}" "${paquetes_pruebas[@]}") ;;
*)
    echo "usage: $0 [paquete|windows|pruebas]" >&2
    exit 2
    ;;
esac

faltan=()
for p in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        faltan+=("$p")
    fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${faltan[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing and sudo is not available: ${faltan[*]}" >&2
        echo "Install them as root (apt-get install ${faltan[*]}) and run this again." >&2
        exit 1
    fi
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
