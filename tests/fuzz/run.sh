#!/usr/bin/env bash
# Builds *_fuzz.cpp targets of this folder with libFuzzer and the address and
# undefined-behaviour sanitizers (the game's libraries as well, in a build of
# their own under the work folder), and runs each for a fixed number of
# inputs from its seeds and a corpus folder of its own, new for every run:
# with the same seed the same run again. Exits non-zero when a target does
# not build or finds a crash (the input is kept in the work folder).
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
build="$work/build"
mkdir -p "$work"

# One build for every target, and one at a time when the targets run side
# by side: the first builds them all, the others find them built.
all_targets=()
mapfile -t all_targets < <(basename -s .cpp "$here"/*_fuzz.cpp)
(
  flock 9
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUARNVOL_FUZZ=ON > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
  fi
  cmake --build "$build" -j"${FUZZ_JOBS:-8}" --target "${all_targets[@]}" > "$work/build.log" 2>&1 ||
    { cat "$work/build.log"; exit 1; }
) 9> "$work/build.lock"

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
  corpus=$(mktemp -d "$work/$name.corpus.XXXXXX")
  "${same_addresses[@]}" "$build/tests/fuzz/$name" -seed="$seed" -runs="$runs" -reload=0 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$corpus" "$here/seeds/$name"
  rm -rf "$corpus"
  corpus=
done
echo "no crash in $runs inputs per target"
