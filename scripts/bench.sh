#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them
# all: the calculation commands, the main window's start-up and peak memory
# against the text floor and a bare Qt window (offscreen and under an Xvfb of
# its own), printing a job sheet to PDF. Prints Google
# Benchmark's report, then a table of each measure against its target.
# Extra arguments go to the benchmark program (--benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --bench
log=build/bench-build.log
mkdir -p build
if ! { cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DARCOVAN_BENCH=ON &&
       cmake --build build/bench --parallel "$(nproc)" --target arcovan_bench; } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
source scripts/ownxvfb.sh
start_own_xvfb
QT_QPA_PLATFORM=offscreen build/bench/bench/arcovan_bench "$@"
