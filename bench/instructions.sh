#!/usr/bin/env bash
# Instructions executed for one seeded, headless ten-year voyage, counted by
# valgrind's callgrind: the same binary and seed give the same count whatever
# else the machine is doing. Given several builds of headless_voyage (two
# commits built the same way, say), counts each in turn and gives the ratio
# of each to the first.
set -euo pipefail
binaries=("${@:-build/bench/headless_voyage}")
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# count BINARY: the instructions of its voyage; what the voyage came to
# goes to $out/run.txt.
count() {
    valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
        "$1" >"$out/run.txt" 2>"$out/valgrind.txt"
    awk '/^summary:|^totals:/ { print $2; exit }' "$out/callgrind.out"
}

first=""
for binary in "${binaries[@]}"; do
    total="$(count "$binary")"
    ratio=""
    if [[ -n "$first" ]]; then
        ratio="$(awk -v a="$total" -v b="$first" 'BEGIN { printf ", %.3f x the first", a / b }')"
    else
        first="$total"
    fi
    label=""
    ((${#binaries[@]} == 1)) || label=" of $binary"
    echo "instructions for one ten-year voyage${label} ($(cat "$out/run.txt")): $total$ratio"
done
