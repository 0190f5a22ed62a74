#!/usr/bin/env bash
# Key to Orca's first word: the real Orca in the screen-reader tests' private
# desktop, 20 Downs through the docked menu (each says one line), timed from
# the moment the X key event is sent to the moment Orca hands its utterance
# to speech-dispatcher. Prints the median and the worst for the browser
# edition in Chromium and Firefox and for stream mode in xfce4-terminal.
#   bench/orca_latency.sh [BUILD] [PAGE]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
page=${2:-$root/build-web/quarnvol.html}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
keys="n y$(printf ' Down%.0s' $(seq 20))"
for target in chromium firefox terminal; do
    if [ "$target" = terminal ]; then
        run=("$root/tests/screenreader/terminal.sh" "$build/quarnvol" "$out/$target")
    else
        run=("$root/tests/screenreader/browser.sh" "$target" "$page" "$build/quarnvol" "$out/$target")
    fi
    SR_VOYAGE_KEYS=$keys SR_STEP=1 bash "${run[@]}" > "$out/$target.txt" 2>/dev/null ||
        echo "$target: Orca did not say every line (see below)"
    grep '^Down ' "$out/$target.txt" | sed -n 's/.*first utterance after \([0-9]*\) ms.*/\1/p' | sort -n |
        awk -v target="$target" '{ v[NR] = $1 } END {
            if (NR == 0) { print target ": no utterance after a Down"; exit }
            printf "%-9s %d Downs: median %d ms, worst %d ms\n", target, NR,
                (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
    grep -E 'DIFFERENT|FAIL' "$out/$target.txt" | head -3
done
