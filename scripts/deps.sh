#!/usr/bin/env bash
# Installs the Debian packages the program needs, with --test those its
# tests need too, and with --bench those of the benchmarks. Only what is
# missing is installed.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libqt6svg6 libgl-dev fonts-dejavu-core)
case "${1:-}" in
    --test) packages+=(poppler-utils xvfb xauth) ;;
    --bench) packages+=(libbenchmark-dev poppler-utils) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=""
    if [[ "$(id -u)" -ne 0 ]]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
