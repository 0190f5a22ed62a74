#!/usr/bin/env bash
# The set-up of scripts/play and scripts/test hands a changed option to a
# build tree that is already there, and leaves a tree whose options are the
# same as they were, without configuring it again.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
cached() {
  sed -n "s/^$1:[A-Z]*=//p" "$tree/CMakeCache.txt"
}

game_only=(-DQUARNVOL_TESTS=OFF -DQUARNVOL_BENCHMARKS=OFF)
quarnvol_configure "$tree" "${game_only[@]}" -DQUARNVOL_WERROR=OFF
[ "$(cached QUARNVOL_WERROR)" = OFF ] || fail "a new tree does not have the options given"

touch -d '2000-01-01' "$tree/CMakeCache.txt"
quarnvol_configure "$tree" "${game_only[@]}" -DQUARNVOL_WERROR=OFF
[ "$(stat -c %Y "$tree/CMakeCache.txt")" = "$(date -d 2000-01-01 +%s)" ] ||
  fail "the tree was configured again with the options it had"

quarnvol_configure "$tree" "${game_only[@]}" -DQUARNVOL_WERROR=ON
[ "$(cached QUARNVOL_WERROR)" = ON ] || fail "-DQUARNVOL_WERROR=ON did not reach the tree that was there"
[ "$(cached QUARNVOL_TESTS)" = OFF ] || fail "an option that was not changed did not stay"
echo "a changed option reaches the tree; the same options leave it alone"
