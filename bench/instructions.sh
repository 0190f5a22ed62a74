#!/usr/bin/env bash
# Instructions executed for one seeded, headless ten-year voyage, counted by
# valgrind's callgrind: the same binary and seed give the same count whatever
# else the machine is doing.
set -euo pipefail
binary="${1:-build/bench/headless_voyage}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
    "$binary" >"$out/run.txt" 2>"$out/valgrind.txt"
total=$(awk '/^summary:|^totals:/ { print $2; exit }' "$out/callgrind.out")
echo "instructions for one ten-year voyage ($(cat "$out/run.txt")): $total"
