#!/usr/bin/env bash
# Builds *_fuzz.cpp targets of this folder with libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for a fixed number of inputs
# from its seeds and a corpus folder of its own, new for every run: with the
# same seed the same run again. Exits non-zero when a target does not build
# or finds a crash (the input is kept in the work folder).
#
#   run.sh [clang++] [work folder] [inputs per target] [target name...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cxx=${1:-clang++}
work=${2:-$(mktemp -d)}
runs=${3:-1000000}
shift $(($# < 3 ? $# : 3))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(basename -s .cpp "$here"/*_fuzz.cpp)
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

# The same run needs the same addresses too (the fuzzer learns from compared
# values, pointers among them): no address randomisation where it can be
# turned off.
same_addresses=(setarch "$(uname -m)" -R)
"${same_addresses[@]}" true 2> /dev/null || {
  echo "note: address randomisation stays on; runs with the same seed may differ"
  same_addresses=()
}

corpus=
trap '[ -z "$corpus" ] || rm -rf "$corpus"' EXIT

for name in "${targets[@]}"; do
  echo "== $name"
  "$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root/src" "$here/$name.cpp" "${sources[@]}" -o "$work/$name"
  corpus=$(mktemp -d "$work/$name.corpus.XXXXXX")
  "${same_addresses[@]}" "$work/$name" -seed="$seed" -runs="$runs" -reload=0 -print_final_stats=1 -artifact_prefix="$work/$name-" \
    "$corpus" "$here/seeds/$name"
  rm -rf "$corpus"
  corpus=
done
echo "no crash in $runs inputs per target"
