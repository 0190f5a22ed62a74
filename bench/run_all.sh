#!/usr/bin/env bash
# Runs every measurement of the game against the Release build in build/
# (scripts/test builds it), shows the figures of each as it ends, then prints them
# all as one table with the machine, the date and the commit measured. A
# measurement that fails its own limit says so in its row.
set -uo pipefail
cd "$(dirname "$0")/.."
binary="$PWD/build/quarnvol"
rows=()
output="$(mktemp)"
trap 'rm -f "$output"' EXIT

# measure NAME COMMAND...: every line the command prints is a row of NAME.
measure() {
    local name="$1" line status=0
    shift
    "$@" > "$output" 2>&1 || status=$?
    cat "$output"
    while IFS= read -r line; do rows+=("| \`$name\` | ${line//|/\\|} |"); done < "$output"
    ((status == 0)) || rows+=("| \`$name\` | failed (exit status $status) |")
}

measure first_paint.py python3 bench/first_paint.py "$binary"
measure idle_cpu.sh bash bench/idle_cpu.sh "$binary"
measure key_latency.py python3 bench/key_latency.py "$binary"
measure sound_timing.py python3 bench/sound_timing.py "$binary"
measure tune_start.py python3 bench/tune_start.py "$binary"
measure repaint_bytes.sh bash bench/repaint_bytes.sh "$binary"
measure screen_change_bytes.sh bash bench/screen_change_bytes.sh "$binary"
measure peak_memory.sh bash bench/peak_memory.sh "$binary"
measure instructions.sh bash bench/instructions.sh build/bench/headless_voyage
for bench in build/bench/*_bench; do
    measure "$(basename "$bench")" sh -c "'$bench' --benchmark_min_time=0.2 2>/dev/null |
        grep -vE '^-|^Benchmark|^Run on|^CPU|^Load|^ *L[0-9]'"
done
# the browser edition, when scripts/web and scripts/test have made it and its packages
if [ -f build-web/quarnvol.html ] && [ -d web/node_modules ]; then
    measure web_page.js node bench/web_page.js build-web/quarnvol.html
fi
# key to the real Orca's first word, where the screen-reader tests' packages are
if [ -x /usr/bin/orca ] && [ -f build-web/quarnvol.html ]; then
    measure orca_latency.sh bash bench/orca_latency.sh build build-web/quarnvol.html
fi

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Measured on $(nproc) cores of ${cpu:-an unknown processor} ($(uname -sr)), $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo
echo "| Script | Measured |"
echo "|---|---|"
printf '%s\n' "${rows[@]}"
