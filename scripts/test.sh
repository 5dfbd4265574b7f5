#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# once in a plain build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run; then fuzzes the
# number rules for 30 s per target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
# Compiler cache: a re-run over sources that did not change compiles nothing
# again.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

run_suite() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
    cmake --build "$dir" --parallel "$jobs"
    # A throwaway PostgreSQL server for the reference tables' server cases.
    bash scripts/pgtest.sh ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
}

run_suite build/test

# ASan's own ODR check stays on: the program and its windows module share
# their common code through one library, so no definition is there twice.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite build/asan -DARCOVAN_SANITIZE=ON

bash scripts/fuzz.sh 30
