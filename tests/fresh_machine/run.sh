#!/usr/bin/env bash
# A new captain's first steps on a minimal Debian 12: a root file system with
# only apt, git and the certificates, into which the commit checked out here
# is cloned; there, under chroot, `scripts/play --version` must print the
# version and `scripts/test` must pass. Needs root.
#
# The root is built once a day with mmdebstrap from this machine's Debian
# mirror and kept as a tarball in the cache folder (QUARNVOL_FRESH_CACHE,
# default /var/cache/quarnvol-fresh), with the Debian packages downloaded
# inside it, so that a second run does not fetch them again. Every run
# unpacks the root anew. Exits non-zero on any failure, also when the root
# cannot be built.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
checkout=$(git -C "$here" rev-parse --show-toplevel)
cache=${QUARNVOL_FRESH_CACHE:-/var/cache/quarnvol-fresh}
suite=bookworm
include=ca-certificates,git
started=$SECONDS

say() { echo "fresh machine: $*" >&2; }
die() {
    say "$*"
    exit 1
}

[ "$(id -u)" -eq 0 ] || die "needs root: it builds a root file system, mounts into it and enters it with chroot"

# The apt source files of this machine that name a Debian archive, so that
# the root reaches the same mirror.
debian_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && grep -qE '^[^#]*(URIs:|deb)[[:space:]].*://[^[:space:]]*/debian(-security)?/?([[:space:]]|$)' "$file" &&
            echo "$file"
    done
    return 0
}

install_mmdebstrap() {
    command -v mmdebstrap > /dev/null && return 0
    say "installing mmdebstrap"
    (apt-get -q update && DEBIAN_FRONTEND=noninteractive apt-get -y -q install --no-install-recommends mmdebstrap) \
        > "$cache/mmdebstrap-install.log" 2>&1 ||
        die "mmdebstrap could not be installed; see $cache/mmdebstrap-install.log"
}

# Builds the tarball TARBALL of the minimal root, unless there is one already.
build_root() {
    local tarball=$1 sources
    [ -f "$tarball" ] && return 0
    install_mmdebstrap
    mapfile -t sources < <(debian_sources)
    say "building the minimal root ($suite, $include) from ${sources[*]:-the default Debian mirror}"
    if ! mmdebstrap --variant=apt --include="$include" --format=tar "$suite" "$tarball.part" "${sources[@]}" \
        > "$cache/mmdebstrap.log" 2>&1; then
        rm -f "$tarball.part"
        tail -n 20 "$cache/mmdebstrap.log" >&2
        die "the minimal root could not be built (is a Debian mirror reachable?); see $cache/mmdebstrap.log"
    fi
    # roots of other days
    find "$cache" -maxdepth 1 -name "$suite-*.tar" -delete
    mv "$tarball.part" "$tarball"
}

# Whether anything is still mounted at or below the folder.
mounts_under() {
    awk -v folder="$1" '$5 == folder || index($5, folder "/") == 1 { found = 1 } END { exit !found }' \
        /proc/self/mountinfo
}

scratch=
inside=
remove_scratch() {
    local status=$?
    if [ -n "$scratch" ]; then
        if mounts_under "$scratch"; then
            say "something is still mounted below $scratch: it is left in place"
            status=1
        else
            rm -rf --one-file-system "$scratch"
        fi
    fi
    exit $status
}
trap remove_scratch EXIT
# An interruption ends the run inside at once. unshare holds back INT and
# TERM, so it is killed: its child, the first process of the namespaces, is
# killed with it, and the kernel ends every other process there and drops
# the mounts.
trap '[ -z "$inside" ] || { kill -KILL "$inside" 2> /dev/null; wait "$inside" || true; }; exit 130' INT TERM

mkdir -p "$cache/packages"
exec 9> "$cache/lock"
flock -n 9 || {
    say "waiting for another run to finish"
    flock 9
}

tarball="$cache/$suite-${include//,/+}-$(date +%F).tar"
build_root "$tarball"

scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/quarnvol-fresh.XXXXXX")
root="$scratch/root"
mkdir "$root"
tar --numeric-owner -xpf "$tarball" -C "$root"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine adds to the system's own (such as
# those of a proxy on the way out), so that the root reaches the registries
# over TLS as this machine does.
if compgen -G "/usr/local/share/ca-certificates/*.crt" > /dev/null; then
    cp -L /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" /usr/sbin/update-ca-certificates > /dev/null 2>&1
fi

commit=$(git -C "$checkout" rev-parse HEAD)
[ -z "$(git -C "$checkout" status --porcelain --untracked-files=no)" ] ||
    say "the checkout has changes that are not committed; they are not part of the test"
git init -q "$root/root/quarnvol"
git -C "$root/root/quarnvol" fetch -q "$checkout" HEAD
git -C "$root/root/quarnvol" checkout -q --detach FETCH_HEAD
say "commit $commit cloned into $root/root/quarnvol"

# Inside: the README's two commands, as a new user types them.
# shellcheck disable=SC2016
steps='set -euo pipefail
cd /root/quarnvol
scripts/play --version | tee /root/play-version.txt
grep -qx "quarnvol [0-9][0-9.]*" /root/play-version.txt || { echo "scripts/play --version printed no version" >&2; exit 1; }
scripts/test'

# Namespaces of its own: the mounts are seen only inside, and whatever the
# tests leave running ends with them. Waited for in the background, so that
# a signal is answered while it runs.
unshare --mount --propagation private --pid --fork --kill-child \
    "$here/enter.sh" "$root" "$cache/packages" /bin/bash -c "$steps" &
inside=$!
wait "$inside"
inside=
say "passed in $((SECONDS - started)) s"
