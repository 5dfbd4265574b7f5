#!/usr/bin/env bash
# Prints Arcovan's start-up against the text floor, a Qt main window with one
# line of text (the least any program pays that shows a word), and against a
# bare main window: fresh starts taking turns, exec to the first paint of the
# maximised main window, offscreen and under X (Xvfb), as ratios of real
# time, CPU time and peak memory (VmHWM), and offscreen the instructions
# callgrind counts, which do not wander with the load of the machine.
#   bash scripts/startratio.sh               # 60 starts of each, both platforms
#   bash scripts/startratio.sh --runs 20     # fewer starts
#   bash scripts/startratio.sh --quick       # offscreen only, no callgrind
#   bash scripts/startratio.sh --against OLD/build/bench/bench/arcovan_start_program
#                                            # an earlier build's start, in the same run
# Builds in Release in build/bench, as scripts/bench.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=60
quick=0
against=()
while (($#)); do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --quick) quick=1; shift ;;
        --against) against=(--against "$(realpath "$2")"); shift 2 ;;
        *) echo "usage: $0 [--runs N] [--quick] [--against PROGRAM]" >&2; exit 2 ;;
    esac
done

bash scripts/deps.sh --bench >&2
log=build/startratio-build.log
mkdir -p build
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if ! { cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DARCOVAN_BENCH=ON "${launcher[@]}" &&
       cmake --build build/bench --parallel "$(nproc)" --target arcovan_startratio; } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
echo "Commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'); machine: $(nproc) cores," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
ratio=build/bench/bench/arcovan_startratio
if ((quick)); then
    "$ratio" --runs "$runs" --platform offscreen "${against[@]}"
    exit
fi
"$ratio" --runs "$runs" --platform offscreen --instructions "${against[@]}"
source scripts/ownxvfb.sh
start_own_xvfb
"$ratio" --runs "$runs" --platform xcb "${against[@]}"
echo "Load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
