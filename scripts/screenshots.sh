#!/usr/bin/env bash
# Makes the manuals' pictures from the real program: builds it (in
# build/release, as scripts/run.sh does) with the driver tools/shotsdriver.cpp,
# starts it on an X server of its own (Xvfb, no window manager) in
# English and in German with the driver preloaded, which works one job through
# the windows and keeps the screen at each step with ImageMagick's import,
# into the build's manual folder, where the help window, taken last, shows
# them fresh, and then into docs/pictures/en and docs/pictures/de. Look at
# them before committing.
#   bash scripts/screenshots.sh [build folder]    (JOBS=3: builds in 3 jobs;
#   by default one a processor, no more than one to 2 GB of free memory)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ownxvfb.sh

bash scripts/deps.sh --shots
build=${1:-build/release}
# A build folder already set up keeps its settings.
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
jobs=$(nproc)
free_gb=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || echo 0)
(( free_gb / 2 < jobs )) && jobs=$(( free_gb / 2 ))
(( jobs < 1 )) && jobs=1
cmake --build "$build" --parallel "${JOBS:-$jobs}" --target arcovan arcovan_shotsdriver >/dev/null
# The manuals as the program finds them beside itself (the build copies
# them there from docs/).
manual="$build/share/arcovan/manual"
[[ -f "$manual/operator.md" ]] || { echo "no manuals in $manual" >&2; exit 1; }

scratch=$(mktemp -d)
# The main window at 1280x1024 (the driver sizes it so); the screen a little
# wider, since the dialogs of the reference tables, which stand over the
# command column, run about 50 pixels past the main window's right edge.
start_own_xvfb 1400x1024x24
trap 'kill "$own_xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

# The German pictures show German numbers: the locale made with localedef
# (Debian's locales) where the machine lacks it.
german=(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8)
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    mkdir -p "$scratch/locales"
    localedef -i de_DE -f UTF-8 "$scratch/locales/de_DE.UTF-8" >/dev/null 2>&1 || true
    german+=(LOCPATH="$scratch/locales")
fi

for language in en de; do
    out="docs/pictures/$language"
    shots="$manual/pictures/$language"
    work="$scratch/$language"
    mkdir -p "$out" "$shots" "$work/home" "$work/config" "$work/data"
    locale=(LANG=en_GB.UTF-8 LC_ALL=C.UTF-8)
    [[ $language == de ]] && locale=("${german[@]}")
    # A fresh working folder and settings: the tables start as the program
    # makes them, with the common grades in the materials table.
    (cd "$work" && env "${locale[@]}" QT_QPA_PLATFORM=xcb HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        ARCOVAN_SHOTS_DIR="$OLDPWD/$shots" LD_PRELOAD="$OLDPWD/$build/tools/libarcovan_shotsdriver.so" \
        "$OLDPWD/$build/bin/arcovan" --language "$language")
    cp "$shots"/*.png "$out"/
    echo "pictures in $out: $(ls "$out" | wc -l)"
done
