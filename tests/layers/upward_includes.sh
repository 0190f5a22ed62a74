#!/usr/bin/env bash
# Fails unless a folder's library still keeps the folders above it out of
# reach: with the compiler and the include options of that library, its own
# header must compile and every header given must be not found.
#
#   upward_includes.sh SOURCE-ROOT CXX OWN-HEADER [-I...] -- HEADER...
set -euo pipefail

source_root=$1 cxx=$2 own=$3
shift 3
flags=()
while [ "$1" != -- ]; do
  flags+=("$1")
  shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# compile HEADER: the compiler's answer to a file that includes only HEADER
compile() {
  [ -f "$source_root/$1" ] || { echo "FAIL: $1 is not in the sources; the check would prove nothing"; exit 1; }
  printf '#include "%s"\n' "$1" > probe.cpp
  "$cxx" -std=c++20 -fsyntax-only "${flags[@]}" probe.cpp 2>&1
}

compile "$own" > answer.txt || { cat answer.txt; echo "FAIL: $own does not compile where it belongs"; exit 1; }
status=0
for header; do
  if compile "$header" > answer.txt; then
    echo "FAIL: $header is reached"
    status=1
  elif ! grep -qE "$header.*(No such file|not found)" answer.txt; then
    cat answer.txt
    echo "FAIL: $header failed to compile, but not for want of being reachable"
    status=1
  fi
done
[ $status -ne 0 ] || echo "out of reach: $*"
exit $status
