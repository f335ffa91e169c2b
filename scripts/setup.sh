#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing, then configures and builds into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VELTORA_BUILD_DIR:-$ROOT/build}"

PACKAGES=(g++ cmake ninja-build libgtest-dev libbenchmark-dev qt6-base-dev
          qt6-translations-l10n libqt6opengl6-dev libgl1-mesa-dri libglu1-mesa-dev libegl-dev xvfb xauth
          fonts-dejavu-core fonts-liberation libreoffice-writer-nogui poppler-utils libzip-dev libxcb1-dev
          pkg-config)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# VELTORA_WERROR=ON (as .ci/run sets it) makes every compiler warning an
# error. It stays off otherwise: scripts/run and scripts/test share build/,
# and the same flags for both keep a switch between them from rebuilding all.
build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELTORA_WERROR="${VELTORA_WERROR:-OFF}" "$@"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
