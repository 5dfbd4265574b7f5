#!/usr/bin/env bash
# Installs the Debian packages the program needs; with --fuzz also Clang and
# its libFuzzer runtime for the fuzz targets, with --test everything the test
# suite needs (the fuzz targets included), with --bench Google Benchmark and
# the PDF tools for the benchmarks. Only what is missing is installed.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-svg-dev libqt6sql6-sqlite libqt6svg6 libgl-dev fonts-dejavu-core ccache)
fuzz_packages=(clang-14 libclang-rt-14-dev)
for flag in "$@"; do
    case "$flag" in
        --test) packages+=(poppler-utils xvfb xauth x11-utils desktop-file-utils appstream libxml2-utils shared-mime-info "${fuzz_packages[@]}") ;;
        --fuzz) packages+=("${fuzz_packages[@]}") ;;
        --bench) packages+=(libbenchmark-dev poppler-utils xvfb xauth valgrind) ;;
        *) echo "usage: $0 [--test] [--fuzz] [--bench]" >&2; exit 2 ;;
    esac
done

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
