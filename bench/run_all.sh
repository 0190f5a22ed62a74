#!/usr/bin/env bash
# Runs every measurement of the game against a Release build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$PWD/build/quarnvol"
python3 bench/first_paint.py "$binary"
bash bench/idle_cpu.sh "$binary"
python3 bench/key_latency.py "$binary"
python3 bench/sound_timing.py "$binary"
python3 bench/tune_start.py "$binary"
bash bench/repaint_bytes.sh "$binary"
bash bench/screen_change_bytes.sh "$binary"
bash bench/peak_memory.sh "$binary"
bash bench/instructions.sh build/bench/headless_voyage
for bench in build/bench/*_bench; do "$bench" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^-|^Benchmark|^Run on|^CPU|^Load|^ *L[0-9]'; done
# the browser edition, when scripts/web and scripts/test have made it and its packages
if [ -f build-web/quarnvol.html ] && [ -d web/node_modules ]; then node bench/web_page.js build-web/quarnvol.html; fi
