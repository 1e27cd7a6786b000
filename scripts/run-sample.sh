#!/usr/bin/env bash
# Builds velmora-cli and runs the planner on the bundled sample scenario: its accounts, its
# events, its schedule and its Net Worth report, the same every time (a fixed today and
# random seed), and prints the schedule to build/sample/schedule.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target velmora-cli

cli="$PWD/build/src/app/velmora-cli"
work="$PWD/build/sample"
mkdir -p "$work"
"$cli" -C "$work" from-json "$PWD/examples/sample.json" -o sample.ret
"$cli" -C "$work" --today 2026-12-12 info sample.ret
"$cli" -C "$work" events sample.ret
"$cli" -C "$work" --today 2026-12-12 run sample.ret --seed 1
"$cli" -C "$work" --today 2026-12-12 report networth sample.ret
"$cli" -C "$work" --today 2026-12-12 print sample.ret -o schedule.pdf
echo "The printed schedule: $work/schedule.pdf"
