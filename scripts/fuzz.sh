#!/usr/bin/env bash
# Fuzzes every file reader for longer than the test script does: builds the fuzz targets
# (clang, build-fuzz/) and runs each for SECONDS (default 600). What a target finds is kept
# in build-fuzz/corpus/<target>/ for the next run; the seeds are read from fuzz/corpus/.
# Stops at the first crash, hang or leak and prints the path of the input that caused it.
# Names after SECONDS (scenario_json, account_import, ...) run only those targets.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: scripts/fuzz.sh [SECONDS [TARGET...]]" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))

targets=$(sed -n 's/^velmora_add_fuzzer(\(fuzz_[a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
if [ $# -gt 0 ]; then
    chosen=""
    for wanted in "$@"; do
        if ! grep -qx "fuzz_$wanted" <<<"$targets"; then
            echo "no fuzz target $wanted; there are: $(echo ${targets//fuzz_/})" >&2
            exit 2
        fi
        chosen="$chosen fuzz_$wanted"
    done
    targets=$chosen
fi

echo "== Build the fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_FUZZ=ON >/dev/null
# shellcheck disable=SC2086 # one word per target
cmake --build build-fuzz -j"$(nproc)" --target $targets

for name in $targets; do
    short=${name#fuzz_}
    # Absolute: some targets work in a folder of their own.
    corpus=$PWD/build-fuzz/corpus/$short
    artifacts=$PWD/build-fuzz/crashes/$short
    log=$PWD/build-fuzz/fuzz-$short.log
    mkdir -p "$corpus" "$artifacts"
    echo "== $name for ${seconds}s (corpus $corpus, seeds fuzz/corpus/$short)"
    status=0
    # A run longer than 10 s on one input is a hang.
    "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "$PWD/fuzz/corpus/$short" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "   runs: ${runs:-unknown}, corpus: $(find "$corpus" -type f | wc -l) files, log $log"
    if [ "$status" -ne 0 ]; then
        reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        grep -m 1 -E "ERROR|runtime error|deadly signal|timeout" "$log" || true
        echo "FAILED: $name exited with $status; reproducer: ${reproducer:-none written}" >&2
        echo "   rerun: build-fuzz/fuzz/$name ${reproducer:-}" >&2
        exit 1
    fi
done
echo "== No crash in any target"
