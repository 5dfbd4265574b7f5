#!/usr/bin/env bash
# Installs the Debian packages the program needs; with --fuzz also Clang and
# its libFuzzer runtime for the fuzz targets, with --test everything the test
# suite needs (the fuzz targets included), with --bench Google Benchmark, the
# PDF tools, Xvfb and valgrind for the benchmarks and the start-up ratios,
# with --shots Xvfb and ImageMagick for the manuals' pictures.
# Only what is missing is installed.
set -euo pipefail

# mdbtools-dev: the header of MDB Tools' library for reading Access files;
# libmdb3: the library itself, loaded when the first Access file is opened.
# qt6-charts-dev: Qt Charts, which draws the trial bends window's plot
# (loaded with the windows module, never at start-up); libqt6opengl6-dev: the
# Qt OpenGL module's CMake files, which those of Qt Charts ask for.
# libpq-dev: libpq's header, for the error codes of a failed connection to
# the tables' server.
# locales (tests): localedef, which makes the German and US locales the
# tests of files from other programs run under.
# groff-base, man-db (tests): groff and man, which read the manual page for
# warnings; dpkg-dev: dpkg-shlibdeps, which CPack asks for the .deb's
# dependencies when the tests make the package.
packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql libqt6svg6 libgl-dev fonts-dejavu-core ccache
          mdbtools-dev libmdb3 pkg-config libpq-dev)
fuzz_packages=(clang-14 libclang-rt-14-dev)
for flag in "$@"; do
    case "$flag" in
        --test) packages+=(poppler-utils xvfb xauth x11-utils desktop-file-utils appstream libxml2-utils shared-mime-info postgresql locales groff-base man-db dpkg-dev "${fuzz_packages[@]}") ;;
        --fuzz) packages+=("${fuzz_packages[@]}") ;;
        --bench) packages+=(libbenchmark-dev poppler-utils xvfb xauth valgrind postgresql) ;;
        --shots) packages+=(xvfb imagemagick locales) ;;
        *) echo "usage: $0 [--test] [--fuzz] [--bench] [--shots]" >&2; exit 2 ;;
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
