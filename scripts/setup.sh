#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Quick when all
# are present; uses sudo when not run as root.
set -euo pipefail

paquetes=(
    # build
    g++ make cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    libgtest-dev libbenchmark-dev
    # fonts that stand in for Arial and Tahoma
    fonts-liberation2 fonts-dejavu-core
    # running on a virtual display, typing into it and looking at it
    xvfb xauth xdotool x11-xkb-utils x11-utils imagemagick python3
    # tests: the dimming under a window manager, with and without a compositor
    openbox picom xcompmgr
)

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
