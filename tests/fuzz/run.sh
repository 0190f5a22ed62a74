#!/usr/bin/env bash
# Builds every *_fuzz.cpp of this folder with libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for a bounded time from its
# seeds. Exits non-zero when a target does not build or finds a crash.
#
#   run.sh [clang++] [work folder] [seconds per target]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cxx=${1:-clang++}
work=${2:-$(mktemp -d)}
seconds=${3:-20}
# a fixed seed by default, so that a run can be repeated; FUZZ_SEED=0 lets
# libFuzzer choose
seed=${FUZZ_SEED:-1}
mkdir -p "$work"

# The readers and what they stand on.
sources=(
  "$root/src/records/saved_game_file.cpp"
  "$root/src/records/trillion_record_file.cpp"
  "$root/src/console/number_text.cpp"
)

for target in "$here"/*_fuzz.cpp; do
  name=$(basename "$target" .cpp)
  echo "== $name"
  "$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root/src" "$target" "${sources[@]}" -o "$work/$name"
  mkdir -p "$work/$name.corpus"
  "$work/$name" -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$name-" \
    "$work/$name.corpus" "$here/seeds/$name"
done
echo "no crash in $seconds seconds per target"
