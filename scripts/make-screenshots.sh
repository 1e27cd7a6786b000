#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/screenshots/ from the sample scenario: the
# main window's folders with `velmora --snapshot DIR` and a few dialogs with
# `velmora --snapshot OUT.png --dialog NAME`. No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target velmora-cli velmora

cli="$PWD/build/src/app/velmora-cli"
app="$PWD/build/src/app/velmora"
out="$PWD/docs/screenshots"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

"$cli" -C "$scratch" from-json "$PWD/examples/sample.json" -o sample.ret
"$app" --snapshot "$scratch/folders" "$scratch/sample.ret" --size 900x640 >/dev/null
mkdir -p "$out"
# The folders the README shows.
cp "$scratch/folders/00-Velmora-Software.png" "$out/main-start.png"
cp "$scratch/folders/01-Accounts.png" "$out/main-accounts.png"
cp "$scratch/folders/02-Scenario.png" "$out/main-scenario.png"
cp "$scratch/folders/00-Summary.png" "$out/main-summary.png"
cp "$scratch/folders/03-Results.png" "$out/main-results.png"
cp "$scratch/folders/04-Net-Worth.png" "$out/main-net-worth.png"
"$cli" -C "$scratch" montecarlo sample.ret --runs 2000 --random-accounts --seed 7 \
    -o "$out/fan-chart.png" --width 900 --height 560 >/dev/null
"$app" --snapshot "$out/account-information.png" --dialog accountinfo "$scratch/sample.ret"
"$app" --snapshot "$out/mortgage-schedule.png" --dialog moschedule "$scratch/sample.ret"
"$app" --snapshot "$out/refinance-analysis.png" --dialog refinance "$scratch/sample.ret"
echo "Screenshots written to $out"
