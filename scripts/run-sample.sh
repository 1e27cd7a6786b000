#!/usr/bin/env bash
# Builds velmora-cli and velmora and runs the planner on the bundled sample scenario: its
# accounts, its events, its schedule and its Net Worth report, the same every time (a fixed
# today and random seed), and prints the schedule to build/sample/schedule.pdf. Then it opens
# the sample in velmora when a display is present, or else renders each of its folders to
# PNGs in build/sample/folders/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target velmora-cli velmora

cli="$PWD/build/src/app/velmora-cli"
app="$PWD/build/src/app/velmora"
work="$PWD/build/sample"
mkdir -p "$work"
"$cli" -C "$work" from-json "$PWD/examples/sample.json" -o sample.ret
"$cli" -C "$work" --today 2026-12-12 info sample.ret
"$cli" -C "$work" events sample.ret
"$cli" -C "$work" --today 2026-12-12 run sample.ret --seed 1
"$cli" -C "$work" --today 2026-12-12 report networth sample.ret
"$cli" -C "$work" --today 2026-12-12 print sample.ret -o schedule.pdf
echo "The printed schedule: $work/schedule.pdf"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Opening the sample in velmora (it works in $work)"
    cd "$work" && exec "$app" sample.ret
fi
"$app" --snapshot "$work/folders" "$work/sample.ret" >/dev/null
echo "No display: each folder of the sample is rendered in $work/folders/ (NN-<folder>.png)"
