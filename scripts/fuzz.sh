#!/usr/bin/env bash
# Builds the fuzz targets of the number rules and of the job file and CSV
# readers with Clang in build/fuzz and
# runs each for the given seconds (default 30) from its seed corpus in
# fuzz/corpus/<target>. The corpus is copied to a temporary folder first, so
# a run does not grow the repository's corpus. Any difference from an oracle,
# crash or sanitizer report fails the run; the input that did it is kept in
# build/fuzz/artifacts and the report in build/fuzz/logs.
#     scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_read_double fuzz_read_decimal4 fuzz_write_number fuzz_decimal4_ops fuzz_round
             fuzz_read_job fuzz_read_csv)
fi

bash scripts/deps.sh --fuzz
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DARCOVAN_FUZZ=ON
cmake --build "$build" --parallel "$(nproc)"
mkdir -p "$build/artifacts" "$build/logs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset LSAN_OPTIONS

failed=()
for target in "${targets[@]}"; do
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$build/artifacts/$target-")
    case "$target" in
        fuzz_read_job) options+=(-max_len=8192 -dict=fuzz/job.dict) ;;
        fuzz_read_csv) options+=(-max_len=4096 -dict=fuzz/csv.dict) ;;
        fuzz_read_*) options+=(-max_len=2048 -dict=fuzz/numbers.dict) ;;
        *) options+=(-max_len=64) ;;
    esac
    cp -r "fuzz/corpus/$target" "$work/$target"
    log="$build/logs/$target.log"
    echo "== $target: ${seconds} s"
    if "$build/fuzz/$target" "${options[@]}" "$work/$target" >"$log" 2>&1; then
        grep -E '^Done' "$log" || true
    else
        echo "FAILED: $target (report: $log)"
        grep -A12 -E '==== the rules differ|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' "$log" | head -40 || tail -40 "$log"
        failed+=("$target")
    fi
done

if ((${#failed[@]})); then
    echo "Fuzzing failed: ${failed[*]}"
    exit 1
fi
echo "Fuzzing passed: ${targets[*]}"
